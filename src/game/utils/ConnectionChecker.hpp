#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/core/Object.hpp"

#include <string>

namespace runtime::display {
class Sprite;
class Image;
} // namespace runtime::display
namespace runtime::net {
class UrlMonitor;
}

namespace game::utils {

/// Tells whether the internet can be reached: once at the start, and once after every change of the network.
class ConnectionChecker : public runtime::core::Owner {
public:
    static constexpr const char* CONNECTED = "connected";
    static constexpr const char* DISCONNECTED = "disconnected";

    /// Probes the address of the setting "probeUrl". `showLED` draws two status dots on the native `stage`.
    ConnectionChecker(runtime::core::Callback<const std::string&> onStatusChange, runtime::display::Sprite* stage,
                      bool showLED = false);
    ~ConnectionChecker();

    /// Sets the second dot, which stands for the partner login.
    void showTorvLEDas(bool connected);

    /// A developer's shortcut: a pale rectangle near the top left corner that calls back when it is tapped.
    void addSpinShortcut(runtime::core::Callback<> callback);

private:
    void report(bool available);
    runtime::core::Ref<runtime::display::Image> addDot(double centreX);
    void paintDot(runtime::display::Image* dot, bool connected) const;

    runtime::core::Callback<const std::string&> onStatusChange_;
    runtime::core::Weak<runtime::display::Sprite> stage_;
    double scale_;
    std::unique_ptr<runtime::net::UrlMonitor> monitor_;
    runtime::core::Ref<runtime::display::Image> networkDot_;
    runtime::core::Ref<runtime::display::Image> partnerDot_;
};

} // namespace game::utils
