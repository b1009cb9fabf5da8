#pragma once

#include "bench/window/Process.hpp"
#include "runtime/host/Installation.hpp"

/// The programs that are built beside the benchmarks. Both print "frame" whenever they have shown one.
namespace bench {

inline Process startTraced(std::vector<std::string> arguments) {
    const std::filesystem::path folder = runtime::host::Installation::defaultPackage().parent_path();
    arguments.front() = folder / arguments.front();
    return Process(std::move(arguments), {"LD_PRELOAD=" + (folder / "libframe-trace.so").string()});
}

inline Process startGame(const std::filesystem::path& home) {
    return startTraced({"mossvale", "--home", home});
}

/// The window is "visible", or "hidden" like that of the harness.
inline Process startEmptyProgram(const std::string& device, const std::string& window) {
    const auto picture =
        runtime::host::Installation::defaultPackage() / "includes/games_bundles/mossvale/startupHD.jpg";
    return startTraced({"empty-program", picture, device, window});
}

} // namespace bench
