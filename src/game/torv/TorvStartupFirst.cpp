/*
 * Shows the partner's welcome page and turns the player's choice there into a login, a guest
 * account or an opt-out. Each route out ends in `loadSuccessScreen` or the daily bonus page, and
 * the static `successScreen`, set by the constructor, holds the destination. Guest play uses the
 * account the session knows, or else has one registered. After that the session's
 * `onShowDailyReward` callback picks the next page, so it must be set while the login is still
 * under way.
 */
#include "game/torv/TorvStartupFirst.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/torv/Login.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"

namespace game::torv {
namespace {

constexpr const char* welcome =
    "Welcome to our Glimmora Hidden Object game. In addition to our usual fun gameplay, you "
    "can also find hidden golden tickets and use them to bet and win Glimmora Coins!";

// The service's answers belong to the session and not to the screen: the first of them takes the screen away.

void onLoggedIn() {
    TorvStartupFirst::loadSuccessScreen();
}

void onDailyReward(bool rewardAvailable) {
    rewardAvailable ? Root::inst->loadPageByID("dailyReturnBonus") : TorvStartupFirst::loadSuccessScreen();
}

void awaitDailyReward() {
    TorvWrapper* session = Root::inst->torv;
    session->onShowDailyReward = {session, &onDailyReward};
}

} // namespace

void TorvStartupFirst::loadSuccessScreen() {
    if (successScreen == "mainMenu")
        Root::inst->sound_mgr->playMenuMusic();
    Root::inst->loadPageByID(std::string(successScreen));
}

TorvStartupFirst::TorvStartupFirst(bool loadedAtStart) : logSuffix_(loadedAtStart ? "_Startup" : "_Game") {
    // Being static, this outlives the screen: the screen constructed last decides where a later
    // `loadSuccessScreen` leads.
    successScreen = loadedAtStart ? "mainMenu" : "game";
}

void TorvStartupFirst::onAddedToStage() {
    addButtons(look::addWelcomePage(this, margin, "Welcome!", welcome, 18) + margin);
    log("TORVALE_LoginPlayAsGuestScreen" + logSuffix_);
    trackScreenView("torvale_Startup");
    addCloseButton({this, &TorvStartupFirst::optOut});
}

void TorvStartupFirst::addButtons(double top) {
    Rect box(margin, top, contentWid, std::trunc(1.8 * buttonLabelSize));
    look::addButton(this, box, "Login", {this, &TorvStartupFirst::openLogin});

    const auto label = look::addParagraph(this, margin, 0, "...Play as Guest...", look::goldenTitle(26));
    // Four equal gaps share the height left under the Login button: above and below the label,
    // between the guest buttons and under the last. With `hei` 800, the Login button ending at
    // 400, buttons 40 high and a label of 30, that is (400 - 110) / 4, cut to 72.
    const double gap = std::trunc((hei - box.bottom() - (2 * box.height + label->height())) / 4);
    label->setY(box.bottom() + gap);

    box.y = label->bounds().bottom() + gap;
    for (const auto& [gender, text] :
         {std::pair{"male", "Play as Guest (Male)"}, {"female", "Play as Guest (Female)"}}) {
        const auto button = look::addButton(this, box, text, {this, &TorvStartupFirst::playAsGuest});
        button->id = gender;
        button->setAlpha(0.85);
        box.y = box.bottom() + gap;
    }
}

void TorvStartupFirst::optOut() {
    storage->setTorvaleOptIn(false);
    trackEvent("torvaleOptIn", "false");
    loadSuccessScreen();
}

void TorvStartupFirst::openLogin() {
    log("TORVALE_Login_clicked_" + logSuffix_);
    add<Login>(Callback<>{this, &onLoggedIn});
}

void TorvStartupFirst::playAsGuest(const std::string& gender) {
    torv->playingAsGuest = true;
    torv->guestGender = gender;
    // The gender matters only for a new account; a known one is logged in whichever button was
    // pressed.
    if (!torv->authInfoStored())
        return registerGuest(gender);
    log("TORVALE_StartupFirst_login_user_with_stored_credentials");
    // A session that is open already would ignore the login, and the button with it.
    if (torv->loggedIn())
        return loadSuccessScreen();
    torv->loginUser(torv->loggedInUser, torv->loggedInPassword, {torv, &onLoggedIn});
    awaitDailyReward();
}

void TorvStartupFirst::registerGuest(const std::string& gender) {
    const std::string logPrefix = "TORVALE_PlayAsGuest_" + gender;
    // Captures a finished string and not `this`, so the answer can be handled after the screen has
    // gone.
    const auto onRegistered = [logLine = logPrefix + "_succes_" + logSuffix_] {
        awaitDailyReward();
        log(logLine);
    };
    torv->registerGuest(gender, {torv, onRegistered});
    log(logPrefix + "_clicked_" + logSuffix_);
}

} // namespace game::torv
