/*
 * Plays through free play, the campaign and two mini games, with pictures on the way. The player
 * object does the finding and winning, while the helpers here cover what it is not asked for:
 * touching a level on the map, zooming with two fingers and opening a mini game. Where play would
 * take too long, a leg changes the state of the running game through `Root::inst`, which is
 * possible only after the game has started.
 */
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/minigames/pairs/Card.hpp"
#include "game/screens/map/MapSheet.hpp"
#include "tools/tour/Legs.hpp"

#include <algorithm>

namespace tools::tour {
namespace {

using game::Root;

void tapMapLevel(Tour& tour, int level) {
    // The map has to be on the screen already, or there is no node to read. Stage bounds are taken
    // at the time of the tap, so it also lands after the map was zoomed.
    const auto* sheet = static_cast<game::screens::map::MapSheet*>(tour.game().find({.className = "MapSheet"})->node);
    tour.game().tap(sheet->thumbOf(level)->stageBounds().centre());
}

/// Puts the player on that level of the campaign, as if those before it had been won.
void skipTo(int level) {
    // For level 13, records 0 to 12 become played with 3, 2, 1, 3, 2, 1 stars and so on, while 13
    // is open but unplayed and has no stars.
    for (int index = 0; index <= level; ++index) {
        game::vo::LevelVO& record = Root::inst->mapLevels.at(index);
        record.locked = false;
        record.played = index < level;
        record.highStars = record.played ? 3 - index % 3 : 0;
    }
    Root::inst->advancePlayerLevel(level);
}

/// By the ratio of the fingers' distances.
void pinch(drive::Driver& game, double ratio) {
    const runtime::core::Point centre{game.width() / 2, game.height() * 0.45};
    const runtime::core::Point reach{0, game.width() / 6};
    game.down(0, centre - reach);
    game.down(1, centre + reach);
    // Equal steps of the exponent give equal factors of growth: with a ratio of 2 and a reach of
    // 100, the fingers stand 119, 141, 168 and 200 from the centre. A ratio below 1 brings them
    // together.
    for (const double step : {0.25, 0.5, 0.75, 1.0}) {
        game.move(0, centre - reach * std::pow(ratio, step));
        game.move(1, centre + reach * std::pow(ratio, step));
        game.wait(0.1);
    }
    game.up(1);
    game.up(0);
}

void openMiniGame(Tour& tour, const std::string& id) {
    tour.resume(30);
    tour.tap({.name = "minigames"});
    tour.look("chooser", 4);
    tour.tap({.className = "MainMenuButton", .name = id});
}

} // namespace

void freePlay(Tour& tour) {
    // Not `resume`, which marks the pinch hint as seen, while this leg wants its picture.
    tour.launch();
    tour.await("MainMenu");
    tour.player().leaveMainMenuBy("Free Play");
    tour.tap({.name = "normal"});
    tour.tap({.text = "by Picture"});
    tour.look("grid", 5);
    tour.tap({.texture = "bg0", .within = "LevelSelect"});
    tour.look("loading", 0);
    tour.await("HelpOverlay");
    tour.look("help-pinch");
    tour.press("Continue");
    tour.look("help-tap");
    tour.press("Continue");
    tour.look("story");
    tour.player().begin();
    tour.look("level");
    tour.player().find(1);
    tour.player().miss(2);
    tour.look("find-and-miss", 0.3);
    tour.tap({.name = "gearBtn"});
    tour.look("paused");
    tour.press("Resume Game");
    // Gives the closing pause menu time to go before the next touches.
    tour.game().wait(Tour::entranceSeconds);
    tour.player().find();
    tour.await("BonusModeOverlay");
    tour.look("bonus-notice");
    tour.player().enterBonusRound();
    tour.look("bonus-round");
    tour.player().find(3);
    // No input follows the three finds, so the long limit lets the bonus round run its course.
    tour.await("Game3DControlPanel", 300);
    tour.look("tilt-preview");
    tour.player().reachResult();
    tour.look("won", 8);
}

void modes(Tour& tour) {
    tour.resume(60);
    tour.player().chooseFreePlay("hard", "text", 0);
    tour.player().begin();
    tour.look("words");
    tour.tap({.className = "HintButton"});
    tour.look("hint", 1.5);
    // Nothing is found in this round, so that time runs out within the limit and the result is a
    // defeat.
    tour.await("IntroOutroAnim", 300);
    tour.look("time-is-up", 1);
    tour.player().reachResult();
    tour.look("lost", 4);
    tour.game().page("moreHints");
    tour.look("hint-shop");

    // Back to the main menu, from which the next choice of free play starts.
    tour.game().page("mainMenu");
    tour.player().chooseFreePlay("easy", "random", 0);
    tour.player().begin();
    pinch(tour.game(), 2);
    tour.look("mixed-zoomed");

    tour.game().page("mainMenu");
    tour.player().chooseFreePlay("training", "", 0);
    tour.player().begin();
    tour.look("practice", 1);
}

void campaign(Tour& tour) {
    tour.resume(30);
    tour.player().leaveMainMenuBy("Play Campaign");
    tour.look("map");
    tour.tap({.texture = "button-options"});
    tour.look("settings");
    tour.press("Change Avatar");
    tour.look("avatars");
    tour.tap({.texture = "avatar_3"});
    tour.look("avatar-offer");
    // Leaves the avatar offer by page id; the map then needs a moment before `tapMapLevel` looks
    // for it.
    tour.game().page("map");
    tour.game().wait(1);
    tapMapLevel(tour, 0);
    tour.await("LevelDescriptionOverlay");
    tour.look("description", 1.5);
    tour.player().win();
    tour.look("won", 8);
    tour.press("Continue");
    tour.look("map-after", 6);
    tapMapLevel(tour, 1);
    tour.look("level-offer");
}

void veteran(Tour& tour) {
    constexpr int firstCaveInView = 11;
    tour.resume(12345);
    // Opens levels 0 to 13, and with them level 11, which is touched below.
    skipTo(13);
    tour.player().leaveMainMenuBy("Play Campaign");
    tour.look("map");
    pinch(tour.game(), 0.35);
    tour.look("map-far");
    tapMapLevel(tour, firstCaveInView);
    tour.await("GamePanel");
    tour.look("bonus-banner", 1);
    tour.player().begin();
    tour.look("bonus-level", 1);
    tour.game().page("mainMenu");
    // Sends the event itself from the current screen, in place of playing the campaign to its end.
    Root::inst->currentScreen->dispatchEventWith(game::navigation::complete, true);
    tour.look("celebration", 5);
}

void matchThree(Tour& tour) {
    openMiniGame(tour, "match3");
    tour.game().waitFor({.text = "Go!"});
    tour.look("countdown", 0.2);
    tour.look("board", 10);
    // No move is made on the board, so this waits for the round to end by itself.
    tour.await("RoundOverPopUp", 90);
    tour.look("result", 4);
}

void pairs(Tour& tour) {
    using game::minigames::pairs::Card;
    openMiniGame(tour, "pairs");
    tour.look("modes", 4);
    tour.tap({.text = "Classic"});
    tour.look("difficulties", 4);
    tour.tap({.className = "MainMenuButton", .name = "pairs_normal"});
    tour.await("Card");
    tour.look("preview", 2);
    tour.look("backs", 10);

    // All cards are collected before the first tap, so the order is fixed while the game changes
    // them.
    std::vector<Card*> cards;
    for (const drive::ListedNode& listed : tour.game().findAll({.className = "Card"}))
        cards.push_back(static_cast<Card*>(listed.node));
    // Sorting puts equal ids side by side, so that consecutive taps turn over a pair: 2, 1, 2, 1
    // becomes 1, 1, 2, 2.
    std::ranges::sort(cards, {}, &Card::id);
    for (const Card* card : cards)
        tour.game().tap(card->localToGlobal({}));
    tour.await("RoundOverPopUp");
    tour.look("result", 4);
}

} // namespace tools::tour
