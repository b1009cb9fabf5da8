/*
 * Runs one campaign in a temporary home and turns its outcome into an exit code. A complaint
 * during play is caught inside the run, so that the log, the picture and the tally still come out.
 * Other errors end in the handlers of main.
 */
#include "runtime/host/Installation.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/campaign/CampaignPlayer.hpp"
#include "tools/monkey/Arguments.hpp"

#include <fmt/core.h>

#include <cstdio>

namespace {

using tools::campaign::CampaignPlayer;

constexpr const char* usage = R"(usage: campaign [options]

Plays the campaign from a new home by touches alone, paying for each level with coins earned in the game, and now and
then restarting. Fails when it gets stuck, or when a coin or a won level is lost.

  --seed N       decides the game's chances and the player's choices (default 1)
  --levels N     stops after so many (default 200, which ends with the celebration)
  --device NAME  default desktop
  --shot FILE    where the end or a failure leaves a PNG of the screen
)";

bool play(const tools::monkey::Arguments& arguments) {
    using namespace runtime::host;
    // Declared before the player and so destroyed after it: the folder outlives the game that runs
    // in it.
    const support::TemporaryFolder home;
    Options options{.home = home.path(),
                    .appDir = Installation::defaultPackage(),
                    .device = Device::named(arguments.text("--device")),
                    .seed = arguments.number("--seed")};
    // With seed 1 the first start gets 2 and the next 3, while the player's own choices stay on 1.
    const auto makeGame = [&] {
        ++*options.seed; // or every start would shuffle alike
        return std::make_unique<drive::Driver>(options);
    };
    // The first start happens in here, outside the try, since without a player there is no log or
    // picture to take. Its failure goes to main.
    CampaignPlayer player(makeGame, arguments.number("--seed"), true);
    const CampaignPlayer::Tally& tally = player.tally();

    bool failed = false;
    try {
        // Stops at whichever comes first, the end of the campaign or the limit. A limit of 0 plays
        // nothing and succeeds.
        while (!player.finished() && std::cmp_less(tally.levelsWon, arguments.number("--levels")))
            player.winNextLevel();
    } catch (const std::runtime_error& error) {
        for (const std::string& line : player.game().takeLog())
            fmt::print("    {}\n", line);
        fmt::print("FAILED: {}\n", error.what());
        failed = true;
    }
    if (!arguments.text("--shot").empty())
        player.game().shot(arguments.text("--shot"));
    fmt::print("{} levels won, {} lost and {} left; {} restarts, {} videos; {} coins earned and {} spent\n",
               tally.levelsWon, tally.levelsLost, tally.levelsLeft, tally.restarts, tally.videos, tally.coinsEarned,
               tally.coinsSpent);
    return !failed;
}

} // namespace

int main(int argc, char** argv) try {
    const tools::monkey::Arguments arguments(
        argc, argv, {{"--seed", "1"}, {"--levels", "200"}, {"--device", "desktop"}, {"--shot", ""}});
    return play(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::invalid_argument&) {
    // This handler has to precede the general one, which would also match and print no usage.
    std::fputs(usage, stderr);
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "campaign: {}\n", error.what());
    return EXIT_FAILURE;
}
