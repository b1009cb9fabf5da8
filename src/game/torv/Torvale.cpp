/*
 * Passes requests to the partner's extension and brings the replies back to the callers'
 * callbacks. A request that expects a reply first stores its callbacks in `slots_` under the reply
 * names, then sends. If the extension declines and there is a canned counterpart, `canned_`
 * produces the reply instead. Both routes end in `onStatus`, which strips the code prefix, finds
 * the slot and calls it. Slots stay filled after a reply, so a callback serves until the next
 * request of its kind replaces it.
 */
#include "game/torv/Torvale.hpp"

#include "game/torv/Replies.hpp"
#include "game/utils/NumberUtils.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/host/Extensions.hpp"

#include <fmt/core.h>

namespace game::torv {

// Canned replies get the same code prefix as the extension's events, so `onStatus` need not tell
// them apart. The callback must not run during construction, because `slots_` is declared after
// `canned_` and does not exist yet.
Torvale::Torvale()
    : context_(runtime::host::Extensions::current().openContext(extensionID)),
      canned_({this, [this](const std::string& name, const std::string& text) { onStatus(codePrefix + name, text); }}) {
    // Has to come before the context is used below to connect the status signal.
    if (!context_)
        throw std::runtime_error(
            "[Torvale error] "
            "Failed to initialize ANE context(is the native part missing?). Make sure the ANE configuration is right.");
    context_->status.connect({this, &Torvale::onStatus});
}

void Torvale::init(const std::string& logLevel, const Pushes& pushes) {
    // The push slots are filled before the request goes out, so a push that follows at once finds
    // its callback. With the default `pushes` they hold empty callbacks, and `onStatus` then only
    // logs such events.
    slots_["dailyReward"] = pushes.dailyReward;
    slots_["charmReward"] = pushes.charmReward;
    slots_["playerVarsChanged"] = pushes.playerVarsChanged;
    slots_["levelUp"] = pushes.levelUp;
    slots_["peopleChanged"] = pushes.peopleChanged;
    slots_["chat"] = pushes.chat;
    slots_["requestTimeout"] = pushes.requestTimeout;
    send("init", {logLevel});
}

void Torvale::setGameID(int gameID) {
    send("setGameID", {gameID});
}

void Torvale::setRequestTimeout(int timeout) {
    // Kept here as well, since `requestTimeout()` reads this copy and does not ask the extension.
    requestTimeout_ = timeout;
    send("setRequestTimeout", {timeout});
}

std::string Torvale::getPasswordHash(const std::string& password) {
    // Remembered before the call, so that later log lines can hide it. The hash comes back as the
    // result of the call itself, with no slot and no canned fallback.
    secrets.remember(password);
    return context_->call("getPasswordHash", {password}).text();
}

void Torvale::login(const std::string& email, const std::string& passwordHash, const std::string& env, Reply onSuccess,
                    Reply onError, Reply onDisconnected) {
    secrets.remember(passwordHash);
    slots_["loginSuccess"] = std::move(onSuccess);
    slots_["loginError"] = std::move(onError);
    // This slot outlasts the login: a disconnection may come at any time afterwards and still
    // finds it.
    slots_["disconnected"] = std::move(onDisconnected);
    if (!send("login", {email, passwordHash, env}))
        canned_.login();
}

void Torvale::logout(Reply onSuccess, Reply onError) {
    slots_["logoutSuccess"] = std::move(onSuccess);
    slots_["logoutError"] = std::move(onError);
    if (!send("logout"))
        canned_.logout();
}

void Torvale::registerGuest(const std::string& email, const std::string& password, int gender, int avatarDesign,
                            const std::string& env, Reply onSuccess, Reply onError) {
    secrets.remember(password);
    slots_["registerGuestSuccess"] = std::move(onSuccess);
    slots_["registerGuestError"] = std::move(onError);
    if (!send("registerGuest", {email, password, gender, avatarDesign, env}))
        canned_.registerGuest();
}

void Torvale::registerUser(const std::string& avatarName, const std::string& email, const std::string& password,
                           int day, int month, int year, const std::string& env, Reply onSuccess, Reply onError) {
    secrets.remember(password);
    slots_["registerUserSuccess"] = std::move(onSuccess);
    slots_["registerUserError"] = std::move(onError);
    if (!send("registerUser", {avatarName, email, password, day, month, year, env}))
        canned_.registerUser();
}

void Torvale::getCharms(Reply onList) {
    // The reply to this request is named `totems`, not after the request, and the slot key has to
    // match the reply.
    slots_["totems"] = std::move(onList);
    if (!send("getCharms"))
        canned_.getCharms();
}

void Torvale::equipCharms(const std::vector<vo::CharmVO>& charms, Reply onDone) {
    // Builds the JSON by hand. Charms with id 7, uid 2 and id 9, uid 5 give
    // {"charms":[{"id":7,"rank":2},{"id":9,"rank":5}]}; no charms give an empty array. The rank is
    // taken from `uid`, not from `id`.
    std::string list;
    for (const vo::CharmVO& charm : charms)
        list += fmt::format(R"({}{{"id":{},"rank":{}}})", list.empty() ? "" : ",", charm.id, charm.uid);
    const std::string request = R"({"charms":[)" + list + "]}";
    trace("Charms stringified: " + request);

    slots_["charmsEquipped"] = std::move(onDone);
    if (!send("equipCharms", {request}))
        canned_.equipCharms();
}

void Torvale::spin(int lines, int betPerLine, Reply onSuccess, Reply onError) {
    slots_["spinSuccess"] = std::move(onSuccess);
    slots_["spinError"] = std::move(onError);
    if (!send("spin", {lines, betPerLine}))
        canned_.spin();
}

void Torvale::claimLevelUp(Reply onClaimed) {
    slots_["levelUpClaimed"] = std::move(onClaimed);
    if (!send("claimLevelUp"))
        canned_.claimLevelUp();
}

// Takes no callback, so nothing is stored in `slots_`. The canned version is given `userID` as
// well, which is 0 until a login has succeeded.
void Torvale::sendChat(const std::string& text) {
    if (!send("sendChat", {text}))
        canned_.sendChat(userID, text);
}

void Torvale::sendWhisper(int toUserID, const std::string& text) {
    if (!send("sendWhisper", {toUserID, text}))
        canned_.sendWhisper(userID, toUserID, text);
}

void Torvale::simulateRequestTimeout() {
    // Goes straight to the canned service; the extension is not asked.
    canned_.requestTimeout();
}

bool Torvale::send(const std::string& request, const runtime::host::Arguments& arguments) {
    return context_->call(request, arguments).flag();
}

void Torvale::onStatus(const std::string& code, const std::string& text) {
    // "com.torvale.spinSuccess" becomes "spinSuccess". A code without the prefix becomes an empty
    // name, which no request uses as a key, so it ends as unhandled.
    const std::string name = code.starts_with(codePrefix) ? code.substr(std::string_view(codePrefix).size()) : "";
    const auto slot = slots_.find(name);
    // An empty callback counts as no callback, which lets callers leave out the ones they do not
    // need, as the defaults of `spin` do.
    if (slot == slots_.end() || !slot->second) {
        trace("[Torvale] WARNING! Unhandled event recieved from Torvale API.");
        trace("[Torvale] Event details, code: " + code + ", level: " + secrets.hiddenIn(text));
        return;
    }
    if (name == "loginSuccess" && !replies::isObject(text)) {
        // The player must not wait for ever behind the spinner: the login has failed.
        trace("[Torvale] The answer to a login cannot be read: " + secrets.hiddenIn(text));
        // Calls itself once at most, because the new name no longer matches the login checks.
        return onStatus(std::string(codePrefix) + "loginError", text);
    }
    // Done before the callback runs, so that it can already rely on the new `userID` and the
    // session text is already hidden in logs.
    if (name == "loginSuccess") {
        userID = utils::NumberUtils::toInt32(replies::numberIn(text, "userID"));
        secrets.remember(replies::textIn(text, "session"));
    }
    slot->second(text);
}

} // namespace game::torv
