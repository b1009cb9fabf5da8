#pragma once

#include "runtime/core/Capabilities.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/core/Settings.hpp"

namespace runtime::host {

struct Options;

/// The application as it is installed on a device: its folders, its descriptor and its settings. While it lives, no
/// other copy can use the same home.
class Installation {
public:
    /// Throws `core::FatalError` when the application folder is missing or the home is in use.
    explicit Installation(const Options& options);
    ~Installation();

    /// "app" beside the program, or one folder up for the programs of a second build.
    static std::filesystem::path defaultPackage();

private:
    void placeFolders(const Options& options, const std::filesystem::path& home);
    void readDescriptor();
    void readSettings(const Options& options);
    void lock(const std::filesystem::path& home);

    core::Folders folders_;
    core::Capabilities capabilities_;
    core::Settings settings_;
    int homeDescriptor_ = -1;
};

} // namespace runtime::host
