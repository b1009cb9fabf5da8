// The partner session's account and login.

#include "game/torv/TorvWrapper.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/native/AndroidTools.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/torv/Replies.hpp"
#include "game/utils/ConnectionChecker.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/storage/Crypto.hpp"

namespace game::torv {
namespace {

constexpr int gameIDAfterLogin = 507;
constexpr int gameIDAfterSilentLogin = 457;
/// How long after an automatic login a daily reward is still waited for.
constexpr double dailyRewardSeconds = 1.5;
/// What the service answers when a request has timed out.
constexpr const char* timedOutReply = R"({"error":"timeout"})";
constexpr const char* waitText = "Contacting the server\nplease wait";
constexpr const char* guestWaitText = "Registering guest account\nPlease wait";

void trackEvent(const std::string& eventName, const std::string& valueName) {
    platform::PlatformWrapper::getInstance()->trackEvent(eventName, valueName, -1);
}

// The name only has to be unlikely to repeat, so the clock and `random()` are enough for it. The
// password must be hard to guess, so each of its 16 characters is drawn with `secureRandomBelow`.
replies::Account randomGuestAccount() {
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::size_t passwordLength = 16;
    const std::int64_t number = Clock::current().date() + static_cast<std::int64_t>(random() * 1e6);
    replies::Account guest{"guest" + runtime::storage::md5(std::to_string(number)) + "@" + TorvWrapper::GUEST_DOMAIN()};
    while (guest.password.size() < passwordLength)
        guest.password += alphabet[runtime::storage::secureRandomBelow(alphabet.size())];
    return guest;
}

} // namespace

std::string TorvWrapper::GUEST_DOMAIN() {
    return Settings::current().get("partnerGuestDomain");
}

TorvWrapper::TorvWrapper(Root& root) : root_(root) {
    findAccount();
    startClient();
    Lifecycle::current().activated.connect({this, &TorvWrapper::onActivated});
}

// Settles which account the session starts with. The game's own store wins, and the shared login
// is parsed only when the store lacks a name or a password. If that text is unreadable,
// `sharedLoginStored_` falls back to false, which makes the next successful login write a new
// shared one.
void TorvWrapper::findAccount() {
    utils::LocalStorage& storage = *root_.storage;
    const std::string sharedLogin = root_.androidTools ? root_.androidTools->loadSharedLogin() : "";
    sharedLoginStored_ = !sharedLogin.empty();
    trackEvent("torvale_sharedloginStored", sharedLoginStored_ ? "true" : "false");

    credentialsCached_ = !storage.torvUsername.empty() && !storage.torvPassword.empty();
    if (credentialsCached_) {
        loggedInUser = storage.torvUsername;
        loggedInPassword = storage.torvPassword;
    } else if (const auto shared = replies::account(sharedLogin)) {
        loggedInUser = shared->username;
        loggedInPassword = shared->password;
    } else if (std::exchange(sharedLoginStored_, false)) {
        log("TorvWrapper | the shared credentials are unreadable");
    }
    // Replies are passed through `secrets.hiddenIn` before they are logged or shown, so the
    // password is made known here, before `startClient` installs the handlers.
    torvale.secrets.remember(loggedInPassword);

    authInfoStored_ = sharedLoginStored_ || credentialsCached_;
    trackEvent("torvale_authInfoStored", authInfoStored_ ? "true" : "false");
    // The account's name alone tells a guest here: one that ends in "@" and the guest domain sets
    // the flag again at each start.
    if (authInfoStored_ && loggedInUser.find("@" + GUEST_DOMAIN()) != std::string::npos)
        storage.setLoggedInAsGuest(true);
}

void TorvWrapper::startClient() {
    const auto takePlayerVars = [this](const std::string& reply) { playerData = replies::playerData(reply); };
    // A level-up is claimed as soon as it is announced. Only the answer to the claim sets
    // `showLevelUp`, so the coins earned are known by the time a screen sees the flag.
    const auto claimLevelUp = [this] { torvale.claimLevelUp({this, &TorvWrapper::onLevelUpClaimed}); };
    torvale.init(Torvale::LOGLEVEL_ALL, {.dailyReward = {this, &TorvWrapper::onDailyReward},
                                         .charmReward = {this, &TorvWrapper::onCharmReward},
                                         .playerVarsChanged = {this, takePlayerVars},
                                         .levelUp = {this, claimLevelUp},
                                         .peopleChanged = logAs("peopleChanged"),
                                         .chat = logAs("chat"),
                                         .requestTimeout = logAs("requestTimeout")});
    torvale.setRequestTimeout(requestTimeout);
}

Torvale::Reply TorvWrapper::logAs(const std::string& name) {
    return {this, [this, name](const std::string& reply) {
                log("TorvWrapper | " + name + " " + torvale.secrets.hiddenIn(reply));
            }};
}

// Returns true when the time-out alert has been shown, so callers add their own message only on
// false. A reply without an error text compares unequal to "timeout" and counts as some other
// failure.
bool TorvWrapper::checkTimeout(const std::string& reply, const std::string& kindWord) {
    if (!reply.empty() && !replies::isJson(reply))
        logAs("an error reply is not JSON:")(reply);
    if (replies::error(reply) != "timeout")
        return false;
    root_.showAlert(kindWord + " connection timed out, please try again");
    return true;
}

bool TorvWrapper::canLogIn() const {
    return Engine::ONLINE && !loggedIn_ && !autoLoggingIn_;
}

// Check `canLogIn()` before calling: `loginUser` does nothing while logged in, and the flag set
// here is cleared only when a login ends. It is set first because `onLoginSuccess` reads it to
// decide whether the spinner stays for the daily reward.
void TorvWrapper::autoLogin(Callback<> onFailed) {
    autoLoggingIn_ = true;
    onAutoLoginFailed_ = std::move(onFailed);
    loginUser(loggedInUser, loggedInPassword);
}

void TorvWrapper::loginUser(const std::string& user, const std::string& password, Callback<> onSuccess) {
    if (loggedIn_)
        return;
    // Callers may pass these very fields, as `autoLogin` does, so they are plainly assigned.
    // Clearing them first would wipe the arguments too.
    loggedInUser = user;
    loggedInPassword = password;
    // Replaces the callback of an earlier attempt even when the new one is empty; otherwise a
    // login that failed before could have its callback run by this one.
    onLoggedIn_ = std::move(onSuccess);
    // This login takes the answers of a silent one that is still under way, and the silent ones go on should it fail.
    if (silentAnswer_.waiting() && silentAnswer_.end())
        retrySilentLogin();
    sendLogin({this, &TorvWrapper::onLoginSuccess}, {this, &TorvWrapper::onLoginError});
    // The time-out goes straight to `failLogin`. `onLoginError` is for the service's answers and
    // first checks that the watch is still waiting.
    login_.start({this, [this] { failLogin(timedOutReply); }});
    root_.showSpinner(waitText);
}

void TorvWrapper::loginOwnAccount(const std::string& email, const std::string& password, Callback<> onSuccess) {
    // The guest flag is cleared only once the login has succeeded, so a mistyped password leaves a
    // guest marked as a guest. It is cleared before `onSuccess`, which may already depend on it.
    const auto onLoggedIn = [this, onSuccess = std::move(onSuccess)] {
        root_.storage->setLoggedInAsGuest(false);
        onSuccess();
    };
    loginUser(email, password, {this, onLoggedIn});
}

// Reads the account from the fields, so they must be set before the call. The password goes out as
// a hash, and visible and silent logins share the same handler for a lost connection.
void TorvWrapper::sendLogin(Torvale::Reply onSuccess, Torvale::Reply onError) {
    torvale.login(loggedInUser, torvale.getPasswordHash(loggedInPassword), ENV, std::move(onSuccess),
                  std::move(onError), {this, &TorvWrapper::onDisconnected});
}

// The two flags are not simply opposites: both are false until the first call. That keeps
// `onActivated` from starting a silent login before there has been a connection to lose.
void TorvWrapper::setConnected(bool connected) {
    loggedIn_ = connected;
    disconnected_ = !connected;
    if (connected)
        retry_.cancel();
    if (const auto& monitor = Engine::inst->connectionChecker)
        monitor->showTorvLEDas(connected);
}

void TorvWrapper::saveAccount() {
    root_.storage->saveTorvUser(loggedInUser, loggedInPassword);
    // From here on a lost connection can be restored silently, even if the run began with no known
    // account.
    credentialsCached_ = authInfoStored_ = true;
}

void TorvWrapper::onLoginSuccess() {
    // `end()` tells whether the login was still being waited for. A second answer, or one that
    // comes after the time-out, stops here and cannot connect the session behind a failure alert.
    if (!login_.end())
        return;
    onAutoLoginFailed_ = nullptr;
    setConnected(true);
    // Whichever account logged in last is the one to log in with at the next start.
    saveAccount();
    // The shared login is written only when there was none, so an account that is already shared
    // is not replaced by whoever logs in here. The exchange also makes later logins of this run
    // skip the write.
    if (root_.androidTools && !std::exchange(sharedLoginStored_, true))
        root_.androidTools->saveSharedLogin(loggedInUser, loggedInPassword);

    // After an automatic login the spinner stays for another 1.5 seconds, so that a daily reward
    // can choose the next screen before the player sees one. Other logins drop it at once.
    if (std::exchange(autoLoggingIn_, false))
        startTimeout(dailyRewardSeconds, {this, &TorvWrapper::onNoDailyReward});
    else
        root_.removeSpinner();
    torvale.setGameID(gameIDAfterLogin);
    requestCharms();
    // Runs last, when the account is saved and the session connected. It is taken out of the field
    // first, so it runs once and may start something that sets a new one. The field is often
    // empty, so calling an empty `Callback` has to be harmless.
    std::exchange(onLoggedIn_, nullptr)();
}

void TorvWrapper::onLoginError(const std::string& reply) {
    if (login_.end())
        failLogin(reply);
}

void TorvWrapper::failLogin(const std::string& reply) {
    // Left set, this would keep the player from logging in for the rest of the run.
    autoLoggingIn_ = false;
    // Left set, it would take the player away from whatever is on the screen at some later silent login.
    onShowDailyReward = nullptr;
    root_.removeSpinner();
    if (!checkTimeout(reply, "Login "))
        alertLoginError(reply);
    // Comes after the alert, and the field is emptied before the call, so a handler that calls
    // `autoLogin` again keeps the callback it passes.
    std::exchange(onAutoLoginFailed_, nullptr)();
}

void TorvWrapper::alertLoginError(const std::string& reply) {
    const auto error = replies::error(reply);
    // The service marks wrong credentials only by this wording, so the match depends on its text.
    // Other errors are shown as they came, with known secrets hidden, since a reply could repeat
    // the password.
    if (error && error->find("Login credentials") != std::string::npos) {
        root_.showAlert("Wrong email or password, please try again");
        trackEvent("torvale_login", "loginFail_invalidAuth");
    } else {
        root_.showAlert(error ? torvale.secrets.hiddenIn(*error) : "Login error:\n" + torvale.secrets.hiddenIn(reply));
    }
}

void TorvWrapper::onDailyReward(const std::string& reply) {
    dailyWin = replies::amountIn(reply, "totalWon");
    day = replies::amountIn(reply, "day");
    // Fills in the bank only when it stands at zero: with 0 coins a win of 200 makes it 200, while
    // 500 coins stay 500.
    if (playerData && playerData->coins == 0)
        playerData->coins = dailyWin;
    // Emptied as it is called, so a later reward in the same run does not move the player to
    // another page.
    std::exchange(onShowDailyReward, nullptr)(dailyWin > 0);
}

void TorvWrapper::onNoDailyReward() {
    // The spinner goes first: it stops every tween as it leaves, and would stop those of the next screen.
    root_.removeSpinner();
    // If the reward arrived within the wait, the callback has already been used and only the
    // spinner is removed here.
    std::exchange(onShowDailyReward, nullptr)(false);
}

void TorvWrapper::registerUser(const std::string& characterName, const std::string& email, const std::string& password,
                               unsigned yearOfBirth, Callback<> onSuccess) {
    // Neither branch ends the watch itself, because `onRegistered` and `onRegisterError` each do
    // so and ignore the answer if it has ended already. Email and password are captured by value,
    // as the caller's strings may be gone when the answer comes.
    const auto onAnswer = [this, email, password, onSuccess](const std::string& reply) {
        // The service confirms with an empty text, or with JSON; what cannot be read confirms nothing.
        if (!reply.empty() && !replies::isJson(reply))
            return onRegisterError(reply);
        onRegistered(email, password, onSuccess);
    };
    torvale.registerUser(characterName, email, password, 1, 1, static_cast<int>(yearOfBirth), ENV, {this, onAnswer},
                         {this, &TorvWrapper::onRegisterError});
    registration_.start({this, [this] { failRegistration(timedOutReply); }});
    root_.showSpinner(waitText);
}

void TorvWrapper::onRegistered(const std::string& email, const std::string& password, const Callback<>& onSuccess) {
    if (!registration_.end())
        return;
    // From now on a silent login, which saves its account, must use this one and not the guest's.
    loggedInUser = email;
    loggedInPassword = password;
    playingAsGuest = false;
    root_.storage->setLoggedInAsGuest(false);
    // A successful registration counts as being logged in; no separate login is sent.
    setConnected(true);
    saveAccount();
    root_.removeSpinner();
    onSuccess();
}

void TorvWrapper::onRegisterError(const std::string& reply) {
    if (registration_.end())
        failRegistration(reply);
}

// A time-out has its own alert and is not tracked as a failed registration.
void TorvWrapper::failRegistration(const std::string& reply) {
    root_.removeSpinner();
    if (checkTimeout(reply, "Registration"))
        return;
    root_.showAlert("registration error:\n" + torvale.secrets.hiddenIn(reply));
    trackEvent("torvale_register", "registerFail");
}

void TorvWrapper::registerGuest(const std::string& gender, Callback<> onSuccess) {
    const replies::Account guest = randomGuestAccount();
    // Anything other than "female", even an empty text, registers a male guest.
    const bool female = gender == "female";
    torvale.registerGuest(guest.username, guest.password, female ? Torvale::GENDER_FEMALE : Torvale::GENDER_MALE,
                          female ? Torvale::AVATARDESIGN_FEMALE : Torvale::AVATARDESIGN_MALE, ENV,
                          {this, [this, onSuccess](const std::string& reply) { onGuestRegistered(reply, onSuccess); }},
                          {this, &TorvWrapper::onGuestRefused});
    guestRegistration_.start({this, [this] { failGuestRegistration(timedOutReply); }});
    root_.showSpinner(guestWaitText);
}

void TorvWrapper::onGuestRegistered(const std::string& reply, const Callback<>& onSuccess) {
    // The account is read before the watch is ended. `onGuestRefused` ends it itself, and would
    // ignore an unreadable answer if that had been done here, leaving the spinner up with no
    // alert.
    const auto account = replies::account(reply);
    if (!account)
        return onGuestRefused(reply);
    if (!guestRegistration_.end())
        return;
    root_.storage->setLoggedInAsGuest(true);
    // The service names the account, which need not be the one that was asked for.
    loginUser(account->username, account->password);
    // Runs while the login is still under way, which lets the start screen set `onShowDailyReward`
    // before a reward can arrive. Should the login fail, `failLogin` clears it again.
    onSuccess();
}

void TorvWrapper::onGuestRefused(const std::string& reply) {
    if (guestRegistration_.end())
        failGuestRegistration(reply);
}

// Time-outs end here too. The detail goes to the log, with secrets hidden, and the player gets one
// general message.
void TorvWrapper::failGuestRegistration(const std::string& reply) {
    log("TORVALE_PlayAsGuest Register error : " + torvale.secrets.hiddenIn(reply));
    root_.removeSpinner();
    root_.showAlert("Guest registration failed! Please try again");
}

// The session counts as logged out only when the service confirms it; an error is logged and
// changes nothing.
void TorvWrapper::logOut() {
    const auto onLoggedOut = [this](const std::string& reply) {
        logAs("logoutSuccess")(reply);
        setConnected(false);
    };
    torvale.logout({this, onLoggedOut}, logAs("logoutError"));
}

void TorvWrapper::onDisconnected() {
    setConnected(false);
    // The service may answer a silent login so when it cannot restore the connection: that attempt has failed, and the
    // next waits its turn.
    if (silentAnswer_.waiting())
        return onSilentLoginFailed();
    // Nothing is sent while the app is suspended. `disconnected_` stays set, so `onActivated`
    // makes the attempt when the player returns.
    if (authInfoStored_ && !Lifecycle::current().suspended())
        silentLogin();
}

void TorvWrapper::onActivated() {
    if (authInfoStored_ && disconnected_)
        silentLogin();
}

void TorvWrapper::silentLogin() {
    // One login at a time: the answer to the one under way, or its time-out, leads to the next.
    if (silentAnswer_.waiting())
        return;
    // The app's return may call this before the retry timer does; without the cancel, the timer
    // would start a second attempt later.
    retry_.cancel();
    // The reply to a login behind the spinner must reach its own handlers, or the spinner would never go.
    if (login_.waiting())
        return retrySilentLogin();
    // Set even if nothing can be sent yet, and kept through failed attempts, so `canLogIn()` stays
    // false while the session is restoring itself.
    autoLoggingIn_ = true;
    if (!Engine::ONLINE || Lifecycle::current().suspended())
        return retrySilentLogin();
    sendLogin({this, &TorvWrapper::onSilentLoginSuccess}, {this, &TorvWrapper::onSilentLoginFailed});
    silentAnswer_.start({this, &TorvWrapper::retrySilentLogin});
}

void TorvWrapper::onSilentLoginFailed() {
    if (silentAnswer_.end())
        retrySilentLogin();
}

// Keeps at most one timer, and none once the connection is back. A silent login that gets no
// answer is given up after 18 + 7 = 25 seconds and repeated 5 seconds later, so such attempts
// start about 30 seconds apart.
void TorvWrapper::retrySilentLogin() {
    retry_.cancel();
    if (disconnected_)
        retry_ = startTimeout(silentRetrySeconds, {this, &TorvWrapper::silentLogin});
}

// Restores the session without touching the screen: there is no spinner to remove and no login
// callback to run.
void TorvWrapper::onSilentLoginSuccess() {
    if (!silentAnswer_.end())
        return;
    setConnected(true);
    saveAccount();
    torvale.setGameID(gameIDAfterSilentLogin);
    requestCharms();
    autoLoggingIn_ = false;
}

} // namespace game::torv
