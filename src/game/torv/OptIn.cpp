/*
 * Explains the partner's features and asks whether to play with them. Both answer buttons lead to
 * one method, which tracks the choice, stores it and plays the dialog out. That the question was
 * shown is stored apart from the answer.
 */
#include "game/torv/OptIn.hpp"

#include "game/overlays/AdDummy.hpp"
#include "game/torv/Look.hpp"
#include "game/utils/LocalStorage.hpp"

namespace game::torv {
namespace {

constexpr double bannerRoom = 160;
constexpr const char* explanation =
    "Welcome to our Hidden Object game! You can choose to play with or without Glimmora Slots features. With Glimmora "
    "features you can find hidden golden tickets and use them to bet and win Glimmora coins!\nUse these coins later in "
    "Glimmora to create a character, play games, and make friends.\n\nYou can change your choice at any time from the "
    "Glimmora button on the main menu.";

} // namespace

OptIn::OptIn(Callback<> onClosedCallback) : Dialog(std::move(onClosedCallback)) {
    torvOverlay = addTorvale2BG = true;
    setup(static_cast<int>(0.02 * hei), true);
    enterGameScreen("OptIn");
    animateIn();
    // Stored on showing and not on answering, so a player who leaves without a choice still counts
    // as having been asked.
    storage->setOptInShown(true);
}

void OptIn::createContent() {
    // Takes up 160 design pixels across the full width, so that the welcome line starts below
    // them.
    moveBelow(contentLevel->add<overlays::AdDummy>(wid, scaled(bannerRoom), 0));
    moveBelow(look::addLine(contentLevel, margin, nextY, "Welcome ", look::title(34), 1.2));
    moveBelow(look::addParagraph(contentLevel, margin, nextY, explanation, look::body(16)), 0.4 * margin);
    moveBelow(look::addProductButton(contentLevel, margin, nextY, {this, [this] { choose(true); }},
                                     "<h3>Continue</h3><span class='smaller'>with Glimmora Free Slots</span>"));
    look::addButton(contentLevel, Rect(margin, nextY, contentWid, scaled(60)), "Play without slots",
                    {this, [this] { choose(false); }}, look::Presses::One);
    trackScreenView("torvale_optin");
}

void OptIn::choose(bool optedIn) {
    trackEvent("Torvale_OPT", optedIn ? "in" : "out");
    // Stored before the dialog leaves, so the closing callback can already read the new choice.
    // "Play without slots" stores false and is tracked as "out" and "false".
    storage->setTorvaleOptIn(optedIn);
    trackEvent("torvaleOptIn", optedIn ? "true" : "false");
    playTransitionOut();
}

} // namespace game::torv
