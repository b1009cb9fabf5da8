#include "game/torv/TorvStartupFirst.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/torv/Login.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/Replies.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/storage/Crypto.hpp"

namespace game::torv {
namespace {

constexpr const char* welcome =
    "Welcome to our Glimmora Hidden Object game. In addition to our usual fun gameplay, you "
    "can also find hidden golden tickets and use them to bet and win Glimmora Coins!";

replies::Account randomGuestAccount() {
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::size_t passwordLength = 16;
    const std::int64_t number = Clock::current().date() + static_cast<std::int64_t>(random() * 1e6);
    replies::Account guest{"guest" + runtime::storage::md5(std::to_string(number)) + "@" + TorvWrapper::GUEST_DOMAIN()};
    while (guest.password.size() < passwordLength)
        guest.password += alphabet[runtime::storage::secureRandomBelow(alphabet.size())];
    return guest;
}

// The service's answers belong to the session and not to the screen: the first of them takes the screen away.

void onLoggedIn() {
    Root::inst->torv->loggedIn = true;
    TorvStartupFirst::loadSuccesScreen();
}

void onDailyReward(bool rewardAvailable) {
    rewardAvailable ? Root::inst->loadPageByID("dailyReturnBonus") : TorvStartupFirst::loadSuccesScreen();
}

void logIn(const replies::Account& account, Callback<> onSuccess = {}) {
    TorvWrapper* session = Root::inst->torv;
    session->loginUser(account.username, account.password, std::move(onSuccess));
    session->onShowDailyReward = {session, &onDailyReward};
}

/// What the service answers when a request has timed out.
constexpr const char* timedOutReply = R"({"error":"timeout"})";

void onGuestRefused(const std::string& reply) {
    TorvWrapper* session = Root::inst->torv;
    if (!session->guestRegistration.end())
        return;
    log("TORVALE_PlayAsGuest Register error : " + session->torvale.secrets.hiddenIn(reply));
    Root::inst->removeSpinner();
    Root::inst->showAlert("Guest registration failed! Please try again");
}

} // namespace

void TorvStartupFirst::loadSuccesScreen() {
    if (succesScreen == "mainMenu")
        Root::inst->sound_mgr->playMenuMusic();
    Root::inst->loadPageByID(std::string(succesScreen));
}

TorvStartupFirst::TorvStartupFirst(bool loadedAtStart) : logSuffix_(loadedAtStart ? "_Startup" : "_Game") {
    succesScreen = loadedAtStart ? "mainMenu" : "game";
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
    loadSuccesScreen();
}

void TorvStartupFirst::openLogin() {
    log("TORVALE_Login_clicked_" + logSuffix_);
    add<Login>(Callback<>{this, &onLoggedIn});
}

void TorvStartupFirst::playAsGuest(const std::string& gender) {
    torv->playingAsGuest = true;
    torv->guestGender = gender;
    if (!torv->authInfoStored)
        return registerGuest(gender);
    log("TORVALE_StartupFirst_login_user_with_stored_credentials");
    // A session that is open already would ignore the login, and the button with it.
    if (torv->loggedIn)
        return loadSuccesScreen();
    logIn({torv->loggedInUser, torv->loggedInPassword}, {torv, &onLoggedIn});
}

void TorvStartupFirst::registerGuest(const std::string& gender) {
    const std::string logPrefix = "TORVALE_PlayAsGuest_" + gender;
    const auto onRegistered = [logLine = logPrefix + "_succes_" + logSuffix_](const std::string& reply) {
        const auto account = replies::account(reply);
        if (!account)
            return onGuestRefused(reply);
        if (!Root::inst->torv->guestRegistration.end())
            return;
        Root::inst->storage->setLoggedInAsGuest(true);
        logIn(*account);
        log(logLine);
    };
    const replies::Account guest = randomGuestAccount();
    const bool female = gender == "female";
    torv->torvale.registerGuest(guest.username, guest.password, female ? Torvale::GENDER_FEMALE : Torvale::GENDER_MALE,
                                female ? Torvale::AVATARDESIGN_FEMALE : Torvale::AVATARDESIGN_MALE, TorvWrapper::ENV,
                                {torv, onRegistered}, {torv, &onGuestRefused});
    torv->guestRegistration.start({torv, [] { onGuestRefused(timedOutReply); }});
    log(logPrefix + "_clicked_" + logSuffix_);
    rootInst->showSpinner("Registering guest account\nPlease wait");
}

} // namespace game::torv
