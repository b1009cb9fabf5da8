/*
 * Plays one short session of the whole game for each input. The home is wiped, the input installed
 * and the game started, then it is led to one of the places and the monkey acts up to 40 times,
 * with a check of the game's health after each act. Last, the game is taken down and a check made
 * that nothing of it is left.
 */
#include "tools/fuzz/GameTarget.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/net/Network.hpp"
#include "runtime/storage/Crypto.hpp"
#include "tools/fuzz/LightApp.hpp"
#include "tools/monkey/Health.hpp"
#include "tools/monkey/Monkey.hpp"

#include <iostream>

namespace tools::fuzz {
namespace {

constexpr int eventsPerOuting = 40;

} // namespace

// Members are built in the order of their declaration: folder_ has to stay ahead of app, and both
// ahead of options, which takes its paths from them.
GameTarget::GameTarget(Format format, std::vector<Place> places)
    : Target(format), places_(std::move(places)),
      app(makeLightApp(folder_ / "app")), options{.home = folder_ / "home", .appDir = app.path()} {}

void GameTarget::run(const std::string& input) {
    // Only the home is cleared. The application folder serves all runs, so install has to
    // overwrite whatever an earlier input put there.
    std::filesystem::remove_all(options.home);
    if (!install(input))
        return;
    // The first 16 hexadecimal digits of the hash fill the 64 bits of the seed. The same input
    // thus brings the same rolls, which lets a saved finding be replayed.
    monkey::Dice dice(std::stoull(runtime::storage::md5(input).substr(0, 16), nullptr, 16));
    std::optional<drive::Driver> game(options);
    try {
        goOnOuting(*game, dice);
    } catch (const std::exception&) {
        for (const std::string& line : game->takeLog())
            std::cerr << line << '\n';
        throw;
    }
    // The game has to be gone before the check, which would otherwise count its live objects.
    game.reset();
    monkey::requireNothingLeft();
}

void GameTarget::goOnOuting(drive::Driver& game, monkey::Dice& dice) {
    int excused = 0;
    const runtime::core::Owner listener;
    const auto excuse = [&](const std::string& error) {
        // Without the check for an empty text, a target that expects no error would excuse them
        // all, since every string starts with the empty one.
        excused += !expectedError.empty() && error.starts_with(expectedError) ? 1 : 0;
    };
    // Connected before the start, so that errors raised while the game launches are counted too.
    runtime::core::Diagnostics::current().uncaughtError.connect({&listener, excuse});
    runtime::net::Network::current().refuseTransfers();
    beforeLaunch();
    monkey::requireStart(game);
    dice.among(places_)(game, dice);
    monkey::Monkey monkey(game, dice);
    for (int event = 0; event < eventsPerOuting && !game.exited(); ++event) {
        monkey.act();
        monkey::requireHealth(game, excused);
    }
}

} // namespace tools::fuzz
