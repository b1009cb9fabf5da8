#pragma once

#include "runtime/core/Service.hpp"

#include <string>

namespace runtime::core {

/// What the platform reports about the device and the installed application.
struct Capabilities : Service<Capabilities> {
    enum class System { Desktop, Android, Ios };

    System system = System::Desktop;
    int screenWidth = 480;
    int screenHeight = 800;
    double screenDpi = 160;
    /// The configuration variables of an Android build, as in "useTorvale,true;wallpaperSet,abc".
    std::string manifest;

    /// From the application descriptor.
    std::string applicationId;
    std::string applicationName;
    std::string applicationVersion;
    /// The whole text of the descriptor.
    std::string descriptor;

    /// The runtime's version string, which begins with the system's code.
    std::string version() const {
        return system == System::Ios ? "IOS 1,0" : system == System::Android ? "AND 1,0" : "LNX 1,0";
    }
};

} // namespace runtime::core
