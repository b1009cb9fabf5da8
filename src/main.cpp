/*
 * Starts the program: reads the options, creates the window host, puts the engine wrapper on the
 * stage and runs the host.
 */
#include "extensions/StandIns.hpp"
#include "game/EngineWrapper.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Options.hpp"
#include "runtime/host/WindowHost.hpp"

#include <iostream>

// The handler covers the whole body, so an exception from parsing or start-up also ends as one
// line and a failing exit code.
int main(int argc, char** argv) try {
    const auto options = runtime::host::Options::parse({argv + 1, argv + argc});
    if (options.help) {
        std::cout << "usage: mossvale [options]\n\n" << runtime::host::Options::usage;
        return EXIT_SUCCESS;
    }
    runtime::host::WindowHost host(options);
    extensions::installStandIns();
    runtime::display::Stage::current().nativeLayer().add<game::EngineWrapper>();
    host.run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "mossvale: " << error.what() << '\n';
    return EXIT_FAILURE;
}
