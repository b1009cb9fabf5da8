/*
 * Brings a game that may be on any screen back to a main menu that responds, using the same kind
 * of input as a player. Each step tests the menu, then makes one touch or presses the back key,
 * and waits a little. What to press is drawn from the dice, with a preference for controls that
 * look like exits.
 */
#include "tools/monkey/WayHome.hpp"

#include "game/overlays/Overlay.hpp"
#include "tools/monkey/Targets.hpp"

#include <algorithm>

namespace tools::monkey {
namespace {

// Counts steps, not seconds; each step also waits 0.5 to 2 seconds.
constexpr int patience = 400;
constexpr double longestExit = 3;
constexpr double faintest = 0.3;

bool looksLikeAWayOut(const Target& target) {
    constexpr const char* words[] = {"close",  "Close", "menu", "Menu",    "Continue",
                                     "Cancel", "Back",  "home", "End Game"};
    // The class name is cut off, or every MainMenuButton would match "Menu" whatever its label.
    const std::string label = target.description.substr(target.description.find(' '));
    // The cogs that open the menus of a level and of the map have no label.
    return target.description.starts_with("SimpleButton") ||
           std::ranges::any_of(words, [&](const char* word) { return label.find(word) != std::string::npos; });
}

bool menuAnswers(drive::Driver& game) {
    const auto button = game.screen() == "MainMenu" ? game.find({.name = "minigames"}) : std::nullopt;
    // A covered button does not count, so being on the MainMenu screen is not enough.
    if (!button || !reaches(button->bounds.centre(), button->node))
        return false;
    game.tap(button->bounds.centre());
    return game.waitForScreen("MiniGames", longestExit);
}

void tryToLeave(drive::Driver& game, Dice& dice) {
    std::vector<Target> targets = targetsAmong(game.tree());
    if (game.shows({.className = "QuitConfirmationOverlay"}))
        std::erase_if(targets, [](const Target& target) { return target.description.ends_with("Yes"); });
    // In two of three steps only likely exits stay. When there is none the list is left whole, so
    // this filter cannot empty it.
    if (!dice.oneIn(3) && std::ranges::any_of(targets, looksLikeAWayOut))
        std::erase_if(targets, std::not_fn(looksLikeAWayOut));

    if (dice.oneIn(4))
        game.back();
    else if (targets.empty() || dice.oneIn(10))
        game.tap({dice.between(0, game.width()), dice.between(0, game.height())});
    else
        game.tap(dice.among(targets).point);
}

} // namespace

std::string unseenOverlay(drive::Driver& game) {
    const auto isUnseen = [](const drive::ListedNode& node) {
        return node.alpha < faintest && dynamic_cast<const game::overlays::Overlay*>(node.node);
    };
    std::string name;
    const auto allAreSeen = [&] {
        const auto nodes = game.tree();
        const auto unseen = std::ranges::find_if(nodes, isUnseen);
        // The last overlay found stays in `name`, which is the answer if 6 seconds pass without
        // success. An exited game counts as having none, which ends the wait.
        name = unseen == nodes.end() || game.exited() ? "" : unseen->className;
        return name.empty();
    };
    game.waitUntil(allAreSeen, 2 * longestExit);
    return name;
}

bool findWayHome(drive::Driver& game, Dice& dice) {
    for (int step = 0; step < patience && !game.exited(); ++step) {
        if (menuAnswers(game))
            return true;
        // A preview of an overlay has no way out, since only a developer comes there, by a page id.
        if (game.screen() == "OverlayScreen")
            game.page("mainMenu");
        tryToLeave(game, dice);
        game.wait(dice.between(0.5, 2));
    }
    return false;
}

} // namespace tools::monkey
