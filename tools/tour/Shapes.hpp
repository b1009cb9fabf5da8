#pragma once

#include "runtime/host/Options.hpp"

#include <string_view>

namespace tools::tour {

/// A screen that the game must fit: each device of the table, and two tall phones.
struct Shape {
    std::string_view name;
    std::string_view device;
    int width = 0;
    int height = 0;
    double dpi = 0;

    /// The options given, on this screen.
    runtime::host::Options on(runtime::host::Options options) const {
        const runtime::host::Device named = runtime::host::Device::named(device);
        options.device = {name, named.system, width ? width : named.width, height ? height : named.height,
                          dpi ? dpi : named.dpi};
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

} // namespace tools::tour
