#pragma once

#include "runtime/core/Capabilities.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace runtime::host {

/// What the platform reports of a device that the host can stand in for.
struct Device {
    std::string_view name;
    core::Capabilities::System system;
    int width;
    int height;
    double dpi;

    /// Throws `core::FatalError` for a name that is not in the table.
    static Device named(std::string_view name);
};

/// The command line of every program that runs an application.
struct Options {
    static const char* const usage;

    /// Empty for the user's data folder.
    std::filesystem::path home;
    /// Empty for "app" beside the program.
    std::filesystem::path appDir;
    Device device = Device::named("desktop");
    std::string manifest;
    std::map<std::string, std::string> settings;
    std::optional<std::uint64_t> seed;
    bool help = false;

    /// Throws `core::FatalError` with one line that says what is wrong.
    static Options parse(const std::vector<std::string>& words);
};

} // namespace runtime::host
