/*
 * Builds a dialog that shows the player's coins above a message and at most one button. Whether
 * the player is a guest decides both the message and the button. The content is stacked from top
 * to bottom through nextY, so the order of the calls in createContent is the order on the screen.
 * A press is tracked first and then handed to torv.
 */
#include "game/torv/SpendWinnings.hpp"

#include "game/ScreenFit.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "runtime/core/Settings.hpp"

namespace game::torv {
namespace {

constexpr const char* guestMessage =
    "All those coins but what to do with them?!\n\nRegister your guest account and use your coins to play all sorts of "
    "games in Glimmora like Slots, Bingo, Blackjack and more. Customize your avatar, manage your charms and gems, and "
    "chat to your friends...";

// Put together on each call, because the site's address comes from the settings.
std::string userMessage() {
    return "Itching to spend your Glimmora winnings?!\n\nDownload the Glimmora Free Slots app to play a variety of "
           "exciting slots games. Customize your avatar, manage your charms and gems, and chat to your friends.\n\nYou "
           "can also play all sorts of other games on desktop like Poker, Bingo, Blackjack, Solitaire and more at " +
           Settings::current().get("partnerSite") + ". Check your registration email for details. Play. Party. WIN!";
}

} // namespace

SpendWinnings::SpendWinnings() {
    torvOverlay = true;
    // Where the screen is taller than the design's, the picture would leave a plain band below the panel.
    partnerPictureInPanel = ScreenFit::isTallerThanDesigned();
    // Both flags are set before setup, so that they hold while the dialog is being built. The
    // first argument is cut to a whole number: a height of 1000 gives 130.
    setup(static_cast<int>(0.13 * hei), true);
    enterGameScreen("SpendWinnings");
    addCloseButton({this, &SpendWinnings::close});
    animateIn();
}

void SpendWinnings::createContent() {
    const bool guest = storage->loggedInAsGuest();
    addTorvLogo();
    const TextFormat lead = look::title(24);
    // The negative gap, two fifths of the lead's size, draws the amount up towards the lead so
    // that the two read as one statement.
    moveBelow(look::addLine(contentLevel, margin, scaled(10), "You've got ", lead, 1.5), -0.4 * lead.size);
    moveBelow(
        look::addLine(contentLevel, margin, nextY, look::amount(torv->player().coins), look::goldenTitle(52), 1.5));
    moveBelow(look::addParagraph(contentLevel, margin, nextY, guest ? guestMessage : userMessage(), look::body(18)),
              0.4 * margin);

    // There are three cases: a user gets the app button, a guest who is logged in gets the
    // registration button, and a guest who is not logged in gets the text alone.
    if (!guest)
        look::addProductButton(contentLevel, margin, nextY, {this, &SpendWinnings::downloadApp});
    else if (torv->loggedIn())
        look::addButton(contentLevel, Rect(margin, nextY, contentWid, scaled(60)), "Register account",
                        {this, &SpendWinnings::openRegistration}, look::Presses::One);
    trackScreenView("torvale_spendWinnings");
}

void SpendWinnings::downloadApp() {
    trackEvent("torvale", "spendWinningsAppDownload");
    torv->downloadApp();
}

void SpendWinnings::openRegistration() {
    trackEvent("torvale", "spendWinningsRegister");
    log("TORVALE_SpendWinningsRegister");
    torv->loadRegister();
}

} // namespace game::torv
