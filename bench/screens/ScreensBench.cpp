/*
 * Takes the game through its screens and reports the most draw calls for each of them and for all
 * together. A tour is a series of visits, each with a function that leads to the screen, while the
 * metered game logs every frame on the way. Many steps start from the screen where the step before
 * ended, so their order matters. Each tour gets a game and a home folder of its own.
 */
#include "bench/MeteredGame.hpp"
#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/screens/MiniGames.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "runtime/host/Installation.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tests/support/TestPlayer.hpp"

#include <benchmark/benchmark.h>

namespace bench::screens {
namespace {

using game::Root;
using runtime::core::Point;

constexpr double entranceSeconds = 4;

/// Visits screens on a phone, and keeps the most draw calls that any frame of each has taken.
class Tour {
public:
    Tour(benchmark::State& state, const std::string& manifest) : state_(state), game(optionsFor(manifest), log_) {
        game.launch();
        // Frames logged while starting don't count, since the first visit sets the maximum back to
        // zero.
        game.waitUntil([this] { return game.started(); });
    }

    void visit(const std::string& name, const std::function<void()>& getThere) {
        // Otherwise a busy screen would also set the figure of those after it.
        log_.mostDrawCalls = 0;
        // Frames on the way count towards this screen too, even those of other screens passed
        // through.
        getThere();
        game.wait(entranceSeconds);
        // A missing counter starts at 0. After 12 calls on one screen and 25 on the next, each
        // keeps its own number and drawCalls holds 25. A name visited twice keeps the higher.
        for (const std::string& counter : {name, std::string("drawCalls")})
            state_.counters[counter].value = std::max<double>(state_.counters[counter], log_.mostDrawCalls);
    }

    void visitPages(std::initializer_list<const char*> ids) {
        for (const char* id : ids)
            visit(id, [&] { game.page(id); });
    }

    void press(const std::string& label) { support::TestPlayer(game).press(label); }

private:
    runtime::host::Options optionsFor(const std::string& manifest) const {
        using namespace runtime::host;
        return {.home = home_.path(),
                .appDir = Installation::defaultPackage(),
                .device = Device::named("android-phone"),
                .manifest = manifest,
                .settings = {{"artSetServer", "https://localhost:1"}}};
    }

    benchmark::State& state_;
    // This and the log must stay above game, whose constructor needs both.
    support::TemporaryFolder home_;
    FrameLog log_;

public:
    MeteredGame game;
};

void tourMenus(Tour& tour) {
    tour.visitPages({"mainMenu",  "difficulty", "playMode",  "levels",      "map",         "dailyReward",
                     "gallery",   "wallpapers", "minigames", "credits",     "gameOverlay", "bonus",
                     "gameOver",  "gameHelp",   "quit",      "slotUnavail", "coinsInfo",   "bundleSelect",
                     "unlockLev", "unlock",     "story",     "moreHints",   "avatarSelect"});
    // Comes after the plain pages, because the progress saved here would change how they look.
    // Levels count from 0, so the last is num_levels - 1.
    tour.visit("unlockedLevels", [&] {
        game::Config::inst->levelsMapMode = false;
        Root::inst->saveLevelsUnlocked(Root::inst->num_levels - 1);
        Root::inst->saveLevelsPlayed(Root::inst->num_levels - 1);
        tour.game.page("levels");
    });
    // Swipes to the left on the page that the visit before left open.
    tour.visit("nextPageOfLevels", [&] { tour.game.drag({900, 900}, {200, 900}, 0.15); });
}

void tourLevels(Tour& tour) {
    support::TestPlayer player(tour.game);
    for (const char* mode : {"normal", "silhouette", "text", "random"})
        tour.visit(std::string("play_") + mode, [&] {
            // Returns from the end of the previous round, so that each mode is chosen from the
            // same place. The menu's frames count towards the mode as well.
            tour.game.page("mainMenu");
            tour.game.wait(entranceSeconds);
            player.chooseFreePlay("hard", mode, 0);
            player.win(support::TestPlayer::everything);
        });
}

void tourMiniGames(Tour& tour) {
    drive::Driver& game = tour.game;
    const auto open = [&](const char* miniGame) {
        // This is one variable for the whole process, so it is set before each opening.
        game::screens::MiniGames::SELECTED_GAME = miniGame;
        game.page("mini_game");
        game.wait(entranceSeconds);
    };
    tour.visit("match3", [&] {
        open("match3");
        // The limit keeps a round that never ends from hanging the benchmark.
        for (int swipe = 0; swipe < 1000 && !game.shows({.className = "RoundOverPopUp"}); ++swipe) {
            // Swipe 10 starts in column 3 and row 1, at half the width and 0.35 of the height. As
            // 7 and 9 share no factor, 63 swipes try every pair of column and row.
            const Point from{game.width() * (swipe % 7 + 0.5) / 7, game.height() * (0.3 + swipe % 9 / 20.0)};
            game.drag(from, from + Point{0, game.width() / 7}, 0.2);
        }
    });
    tour.visit("pairs", [&] {
        open("pairs");
        game.tapOn({.className = "MainMenuButton", .name = "classic"});
        game.tapOn({.className = "MainMenuButton", .name = "pairs_hard"});
        game.wait(2 * entranceSeconds);
        // The cards are listed once, before the first tap, so the taps go to where they lay then.
        for (const drive::ListedNode& card : game.findAll({.className = "Card"})) {
            game.tap(card.bounds.centre());
            game.wait(0.3);
        }
    });
}

void tourPartnerEdition(Tour& tour) {
    drive::Driver& game = tour.game;
    // Nothing leads here: it measures the screen that stands there once the game has started.
    tour.visit("optIn", [] {});
    tour.visit("partnerStart", [&] { game.tapOn({.name = "downloadApp"}); });
    tour.visit("dailyReturnBonus", [&] { tour.press("Play as Guest (Male)"); });
    tour.visit("partnerMenu", [&] { tour.press("Continue"); });
    tour.visit("bet", [&] {
        // Set before the end of the game is loaded, from which four presses of Next lead to the
        // bet.
        game::torv::TorvWrapper::betsAvailable = 3;
        Root::inst->torv->loadGameOver();
        for (int step = 0; step < 4; ++step)
            tour.press("Next");
    });
    tour.visit("spin", [&] {
        tour.press("Bet!");
        // Waits for the win to show, so the frames of the whole spin are counted.
        game.waitFor({.className = "GameOverWonTorv"});
    });
    tour.visit("spendWinnings", [&] { tour.press("Spend your winnings!"); });
    tour.visit("register", [&] { tour.press("Register account"); });
    tour.visitPages({"torv_home"});
}

/// The celebration is left to the benchmark of the whole campaign.
void screens(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto part : {tourMenus, tourLevels, tourMiniGames}) {
            // Ends with each pass, so one game is gone before the next is made. The game is
            // reached through statics such as Root::inst, which two games at once would have to
            // share.
            Tour tour(state, "wallpaperSet,abc");
            part(tour);
        }
        Tour tour(state, "useTorvale,true");
        tourPartnerEdition(tour);
    }
}
BENCHMARK(screens)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench::screens
