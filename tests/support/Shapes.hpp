#pragma once

#include "runtime/host/Options.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace support {

/// A screen that the game must fit, for the tests and the tour: each device of the host's table as it stands, and two
/// tall phones that the host reaches with `--size`.
struct Shape {
    std::string_view name;
    /// The device of the host's table that reports this screen's system.
    std::string_view hostDevice;
    /// Zero for the host device's own.
    int width = 0;
    int height = 0;
    double dpi = 0;

    /// What the platform reports on this screen.
    runtime::host::Device device() const {
        const runtime::host::Device named = runtime::host::Device::named(hostDevice);
        return {name, named.system, width ? width : named.width, height ? height : named.height, dpi ? dpi : named.dpi};
    }

    /// The options given, on this screen.
    runtime::host::Options on(runtime::host::Options options) const {
        options.device = device();
        return options;
    }
};

inline constexpr Shape shapes[] = {
    {"desktop", "desktop"},
    {"android-phone", "android-phone"},
    {"android-tablet", "android-tablet"},
    {"iphone", "iphone"},
    {"ipad", "ipad"},
    {"tall-android", "android-phone", 1080, 2400},
    {"tall-iphone", "iphone", 1170, 2532, 460},
};

/// Throws `std::out_of_range` for a name that is not in `shapes`.
inline const Shape& shape(std::string_view name) {
    const auto found = std::ranges::find(shapes, name, &Shape::name);
    if (found == std::end(shapes))
        throw std::out_of_range("there is no shape " + std::string(name));
    return *found;
}

} // namespace support
