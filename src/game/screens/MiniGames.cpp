/*
 * Lists the configured mini-games as buttons in an overlay and leaves by playing its entrance
 * backwards. The constructor sets the page up and starts the entrance; a tap stores the choice in
 * SELECTED_GAME, and once the reversed timeline has ended the mini-game page is loaded. Closing
 * takes the same way out, but ends at the return page.
 */
#include "game/screens/MiniGames.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/ui/IconButton.hpp"
#include "game/ui/MainMenuButton.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/executeAfterFrames.hpp"

namespace game::screens {

namespace {

using utils::DrawUtils;

constexpr const char* pairsLabel = "<h1 class='minigames'>Memory</h1>"
                                   "<p class='minigames'>Memorize card locations\nand match them in pairs</p>";
constexpr const char* match3ForCoinsLabel =
    "<h1 class='minigames'>Match 3</h1>"
    "<p class='minigames'>Earn coins by matching\nin groups of three or more!</p>";
constexpr const char* match3Label = "<h1>Match 3</h1><p>Match gems in groups\nof three or more</p>";

/// The entrance is this much slower than that of the other menus.
constexpr double slowness = 1.5;
constexpr double entranceTurn = 1.5;

} // namespace

MiniGames::MiniGames() {
    setup(static_cast<int>(0.1 * hei));
    enterGameScreen("MiniGames");
    addCloseButton({this, &MiniGames::close});
    // Has to come after the title, the buttons and the close button exist, because it makes tweens
    // for them.
    playEntrance();
    use3D = true;
}

void MiniGames::createContent() {
    title_ = DrawUtils::createTitleLabel(contentLevel, 0, nextY, wid, "Mini games", 48 * scaleFactor);
    moveBelow(title_, vMargin);
    const char* invitation =
        useCoins ? "Play minigames to earn more\ncoins and unlock bonus features!" : "Enjoy these\nfun minigames.";
    subheading_ = DrawUtils::createTitleLabel(contentLevel, 0, nextY, wid, invitation, 30 * scaleFactor);
    moveBelow(subheading_, 4 * vMargin);

    // The configuration sets the order on the page, but a game also needs its include flag. Ids
    // other than these two are skipped.
    for (const std::string& game : config->minigames_xml) {
        if (game == GAME_PAIRS && config->includeMemory)
            addGameButton(game, pairsLabel);
        else if (game == GAME_MATCH3 && config->includeMatch3)
            addGameButton(game, useCoins ? match3ForCoinsLabel : match3Label);
    }
    trackScreenView("miniGamesSelector");
}

void MiniGames::addGameButton(const std::string& id, const char* label) {
    contentLevel->add<ui::MainMenuButton>(
        btnXpos, nextY, std::string("<span class='miniGamesOffset'>") + label + "</span>",
        Callback<ui::MainMenuButton*>{this, &MiniGames::onSelected}, id, Config::BTN_TYPE_MINIGAMES, false, id);
    // A fixed step for each button, not its measured height, so a taller button would need a
    // larger value here.
    nextY += scaled(130) + 2 * vMargin;
}

void MiniGames::playEntrance() {
    std::vector<Tween> tweens;
    // Returns a copy of the tween instead of a reference into the vector, whose elements may move
    // when the next one is added.
    const auto bringIn = [&tweens](Node* item) {
        return tweens.emplace_back(tweenFrom(item, slowness * Config::animSpeed).ease(Ease::QuintOut));
    };
    bringIn(title_).y(0.25 * hei).alpha(0);
    bringIn(subheading_).y(0.3 * hei).alpha(0);
    // Either game can be absent, so each is looked up by name and skipped if it is not there.
    // Match 3 comes in from the right and pairs from the left, whatever their order on the page.
    if (Node* match3 = contentLevel->childByName(GAME_MATCH3))
        bringIn(match3).x(wid + 2 * margin).rotationY(entranceTurn);
    if (Node* pairs = contentLevel->childByName(GAME_PAIRS))
        bringIn(pairs).x(-(wid + 2 * margin)).rotationY(-entranceTurn);
    // Replaces the easing that bringIn has set.
    bringIn(childByName(closeButtonName)).x(wid).ease(Ease::BackOut);
    anim = Timeline::inFrames(this).stagger(tweens, slowness * Config::animStagger).survivesStopAll();
}

void MiniGames::onSelected(ui::MainMenuButton* button) {
    if (gameInsideConfigurator)
        return;
    // Stored before leaving, since startGame reads it after the animation. A second tap meanwhile
    // overwrites it, in step with leave, where the last request counts.
    SELECTED_GAME = button->id;
    // The page is loaded one frame after the timeline has completed, not from within its callback.
    leave({this, [this] { executeAfterFrames({this, &MiniGames::startGame}, 1); }});
}

void MiniGames::startGame() {
    trackEvent("miniGameSelected", SELECTED_GAME);
    loadPageByID("mini_game");
}

void MiniGames::close() {
    // Cleared before the return page loads, so the flag is already off when that page is built.
    rootInst->showInterstitialAd = false;
    leave({rootInst, &Root::loadReturnToPage});
}

// Relies on the anim that the constructor's playEntrance has made; there is no branch for a page
// without one.
void MiniGames::leave(Callback<> step) {
    anim.onReverseComplete(std::move(step)).reverse();
}

} // namespace game::screens
