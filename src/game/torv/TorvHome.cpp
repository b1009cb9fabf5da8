/*
 * Lays out the partner's welcome page and carries out its buttons. The text comes first, then the
 * download button, then the rows of text buttons, whose place in turn decides where the download
 * button finally stands. Which rows appear depends on the player's state when the page is added to
 * the stage. Each press is tracked before it is acted on, even when the device is offline.
 */
#include "game/torv/TorvHome.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/torv/Login.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"

namespace game::torv {
namespace {

constexpr const char* eventName = "torvale_home";
constexpr const char* guestLead = "Convert your guest to regular account";
constexpr const char* userLead = "Download the Glimmora Free Slots app";
constexpr const char* promise =
    " and you can play all sorts of games in Glimmora like Slots, Bingo, Blackjack and much "
    "more. Customize your avatar, manage your charms and gems, and chat to your friends...";
constexpr int textButtonRows = 3;

} // namespace

void TorvHome::onAddedToStage() {
    const std::string lead = storage->loggedInAsGuest() ? guestLead : userLead;
    const double top = look::addWelcomePage(this, margin, "Welcome to Glimmora!", lead + promise, 19) + margin;
    const auto download =
        look::addProductButton(this, margin, top, {this, &TorvHome::downloadApp},
                               "<h3>Download App</h3><p>Glimmora Free Slots</p>", Config::BTN_TYPE_TORV_DOWNLOAD);
    const double below = download->bounds().bottom() + margin / 2;
    // Uses the button's first position. If it ends at 600 with its margin and the rows start at
    // 700, it then moves down by 50.
    const double buttonsTop = addTextButtons(below);
    // The download button comes down to the middle of the room that the text buttons leave above them.
    download->setY(download->y() + (buttonsTop - below) / 2);
    trackScreenView(eventName);
}

double TorvHome::addTextButtons(double top) {
    // The height is always shared among three rows, even if fewer are shown. With hei 1000, top
    // 600 and margin 20, each gets 370 / 3, about 123, before the cap.
    Rect box(margin, top, contentWid, (hei - top + margin / 2 - 2 * margin) / textButtonRows);
    box.height = std::min(box.height, look::tallestButton * scaleFactor);
    const double gap = margin / 2 + ScreenFit::rowSpread();
    // As the buttons take the room that the drawn shapes leave, on a tall phone they keep to the foot of the page,
    // where all of them would reach as far as they do there.
    if (ScreenFit::isTall())
        box.y = std::max(top, hei - margin / 2 - textButtonRows * box.height - (textButtonRows - 1) * gap);
    // Kept now, because addRow moves box.y down with every row.
    const double firstTop = box.y;
    const auto addRow = [&](const char* label, void (TorvHome::*action)(), double alpha) {
        const double labelSize = std::min(0.7 * box.height, 32 * scaleFactor);
        look::addButton(this, box, label, {this, action}, look::Presses::Many, labelSize)->setAlpha(alpha);
        box.y = box.bottom() + gap;
    };
    if (storage->loggedInAsGuest())
        addRow("Register Account...", &TorvHome::openRegistration, 1);
    if (torv->canLogIn())
        addRow("Login", &TorvHome::openLogin, 0.85);
    addRow("Back to menu", &TorvHome::loadMainMenu, 0.85);
    return firstTop;
}

void TorvHome::downloadApp() {
    trackEvent(eventName, "downloadApp");
    torv->downloadApp();
}

void TorvHome::openRegistration() {
    trackEvent(eventName, "register");
    Engine::ONLINE ? torv->loadRegister() : showOfflineMessage();
}

void TorvHome::openLogin() {
    // The online state goes along as the value, so failed attempts can be told apart.
    trackEvent(eventName, "login", Engine::ONLINE);
    if (!Engine::ONLINE)
        return showOfflineMessage();
    // The row was there because a login was possible when the page was built; that may have
    // changed since.
    if (!torv->canLogIn())
        return rootInst->showAlert("Already logged in or trying to logged in");
    log("TORVALE_QZHome_Login_clicked");
    add<Login>(Callback<>{this, &TorvHome::onLoggedIn});
}

void TorvHome::onLoggedIn() {
    log("TORVALE_QZHome_Login_sucess");
    // This also tracks "loadMainMenu", so that event counts logins as well as presses of the menu
    // button.
    loadMainMenu();
}

void TorvHome::loadMainMenu() {
    trackEvent(eventName, "loadMainMenu");
    loadPageByID("mainMenu");
}

} // namespace game::torv
