/*
 * Plays rounds with rising seeds until the shared tally has reached the number of events asked
 * for, or until a round fails. The tally is therefore both the report and the loop's counter, and
 * the rounds have to add to it. The exit code tells whether all rounds passed.
 */
#include "runtime/core/Console.hpp"
#include "tools/monkey/Arguments.hpp"
#include "tools/monkey/Round.hpp"
#include "tools/monkey/Site.hpp"

#include <fmt/core.h>

#include <cstdio>

namespace {

using namespace tools::monkey;

constexpr const char* usage = R"(usage: monkey [options]

Gives the game random input, in rounds that each have the next seed and with it another device and edition. Fails on an
uncaught error, a leak, a missing asset, a negative balance, or a place from which the main menu cannot be reached.

  --seed N      of the first round (default 1)
  --events N    in all (default 100000)
  --round N     events in a round (default 2500)
  --disk STATE  sound (default), full or read-only
  --shot FILE   where a failure leaves a PNG of the screen
)";

// An unknown state throws the exception that makes `main` print the usage.
Disk diskNamed(const std::string& name) {
    if (name != "sound" && name != "full" && name != "read-only")
        throw std::invalid_argument(name);
    return name == "sound" ? Disk::Sound : name == "full" ? Disk::Full : Disk::ReadOnly;
}

void say(const std::string& line) {
    runtime::core::writeLine(stdout, line);
}

void print(const Tally& tally) {
    std::string reached = "Reached:";
    for (const auto& [name, runs] : tally.reached)
        if (!name.empty())
            reached += fmt::format(" {} ({})", name, runs);
    say(fmt::format("{} events, {} starts, {} ways home, {} frames drawn, at most {} nodes alive off the stage\n{}",
                    tally.events, tally.starts, tally.waysHome, tally.framesDrawn, tally.mostStrayNodes, reached));
}

bool playRounds(const Arguments& arguments) {
    const std::uint64_t events = arguments.number("--events");
    // A round of 0 events would bring the tally no closer to its goal, and the loop below would
    // not end.
    const std::uint64_t roundLength = std::max<std::uint64_t>(arguments.number("--round"), 1);
    const Disk disk = diskNamed(arguments.text("--disk"));
    // Declared before the server, and so destroyed after it: the folder lasts as long as the
    // server that uses it.
    const Site site;
    const tools::content::Server server(site.serverOptions());
    Tally tally;
    for (std::uint64_t seed = arguments.number("--seed"); tally.events < events; ++seed) {
        Round round(seed, server, disk, tally);
        round.failureShot = arguments.text("--shot");
        say(fmt::format("seed {}: {}", seed, round.name())); // flushed, for a crash must leave its seed behind
        try {
            // The last round gets only what is left: 6000 events in rounds of 2500 make 2500, 2500
            // and 1000.
            round.play(std::min(roundLength, events - tally.events));
        } catch (const std::runtime_error& error) {
            // The history belongs to the round, so it is printed here, before the round is
            // destroyed.
            for (const std::string& line : round.history())
                say("    " + line);
            say(fmt::format("FAILED with seed {}: {}", seed, error.what()));
            return false;
        }
    }
    print(tally);
    return true;
}

} // namespace

// The try block spans the whole function, so that a bad argument found inside `playRounds` also
// ends in the usage text.
int main(int argc, char** argv) try {
    const Arguments arguments(
        argc, argv,
        {{"--seed", "1"}, {"--events", "100000"}, {"--round", "2500"}, {"--disk", "sound"}, {"--shot", ""}});
    return playRounds(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::invalid_argument&) {
    std::fputs(usage, stderr);
    return EXIT_FAILURE;
}
