/*
 * Launches the game and answers each line of standard input with one on standard output, until the
 * input ends or the game has exited. An exception that `runCommand` lets through ends the session
 * with a message and a failure code.
 */
#include "tools/drive/Commands.hpp"
#include "tools/drive/Driver.hpp"

#include <iostream>

int main(int argc, char** argv) try {
    const auto options = runtime::host::Options::parse({argv + 1, argv + argc});
    if (options.help) {
        std::cout << "usage: drive [options] < commands\n\nRuns the game on a virtual clock, without a window.\n\n"
                  << runtime::host::Options::usage << '\n'
                  << drive::commandHelp;
        return EXIT_SUCCESS;
    }
    drive::Driver driver(options);
    driver.launch();
    // `exited` is tested first, so that after "quit" no further line is waited for. `std::endl`
    // flushes, for a caller that reads each answer before it sends the next command.
    for (std::string line; !driver.exited() && std::getline(std::cin, line);)
        std::cout << drive::runCommand(driver, line) << std::endl;
    driver.close();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
