/*
 * Shared base for mini game tests: opens a mini game by its id and wraps common queries on the
 * driver's view of the screen.
 */
#pragma once

#include "game/Root.hpp"
#include "game/screens/MiniGames.hpp"
#include "tests/support/GameTest.hpp"

namespace support {

class MiniGameTest : public GameTest {
protected:
    static constexpr const char* setFolder = "includes/games_bundles/mossvale/";
    static constexpr int mostDrawCalls = 30;

    /// Returns before the game has loaded anything.
    void open(const std::string& miniGame) {
        game::screens::MiniGames::SELECTED_GAME = miniGame;
        game().page("mini_game");
    }

    /// The topmost node of that class.
    template <class T>
    T* shown(const std::string& className) {
        // Null when no such node is shown or it is not a T.
        const auto found = game().find({.className = className});
        return found ? dynamic_cast<T*>(found->node) : nullptr;
    }

    bool showsText(const std::string& text) { return game().shows({.text = text}); }
    bool awaitResult() { return game().waitFor({.className = "RoundOverPopUp"}); }
    void press(const std::string& label) { game().tapOn({.text = label, .within = "MenuButton"}); }
    // Takes the sounds from the driver, so a second call tells only of what has played since the
    // first.
    bool heard(const std::string& sound) { return std::ranges::count(game().takeSounds(), sound) > 0; }
};

} // namespace support
