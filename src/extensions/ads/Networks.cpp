/*
 * Turns the calls made to four ad networks into status events, with the words and the order that
 * belong to each network. `answer` picks the action by the function's name, and a name it does not
 * know ends in `noSuchFunction`. Videos go through `playVideo`, whose callback posts the outcome
 * once the card has ended; interstitials are over before the call returns. The network's condition
 * is looked up again at each check and is not stored here.
 */
#include "extensions/ads/Networks.hpp"

#include "runtime/core/Capabilities.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/host/System.hpp"

#include <algorithm>

namespace extensions::ads {
namespace {

bool isOneOf(std::string_view function, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, function) != names.end();
}

} // namespace

Value Enhance::answer(const std::string& function, const std::string& subject) {
    if (function == "getAppVersionCode")
        return "1";
    if (function == "getAppVersionName")
        return runtime::core::Capabilities::current().applicationVersion;
    // A failing network still says that it is ready; the trouble shows only when `showRewardedAd`
    // posts "unavailable".
    if (function == "isRewardedAdReady")
        return !unavailable();

    // An interstitial posts no status here: a failing network throws, a working one leaves a trace
    // line, and an unavailable one passes in silence.
    if (function == "showRewardedAd")
        showRewardedAd(subject);
    else if (function != "showInterstitialAd")
        noSuchFunction(function);
    else if (failing())
        throw std::runtime_error("the ad network is failing");
    else if (working())
        note("interstitial");
    return {};
}

void Enhance::showRewardedAd(const std::string& placement) {
    // A request made while a card is up is refused at once and leaves that card running, so the
    // first request still gets its own outcome.
    if (!working() || playingVideo())
        postStatus(placement, "unavailable");
    else
        playVideo({this, [this, placement](bool watched) { postStatus(placement, watched ? "granted" : "declined"); }});
}

Value Adsorb::answer(const std::string& function, const std::string& subject) {
    if (function == "loadVideo")
        postStatus(subject, unavailable() ? "unavailable" : failing() ? "failed" : "ready");
    else if (function == "showVideo")
        showVideo(subject);
    else if (function == "showInterstitialAd")
        showInterstitial();
    else if (function == "showMoreGames")
        runtime::host::System::current().openUrl(runtime::core::Settings::current().get("moreGamesAndroidUrl"));
    else if (isOneOf(function, {"showAdOverlay", "updateMultiplayerScore", "scheduleLocalNotification"}))
        note(function);
    else if (!isOneOf(function, {"hideAdOverlay", "reportGameEvent", "enterGameScreen"}))
        noSuchFunction(function);
    return {};
}

void Adsorb::showVideo(const std::string& kind) {
    if (!working() || playingVideo()) {
        // "unavailable" also covers a working network whose card is already playing.
        postStatus(kind, failing() ? "failed" : "unavailable");
        return;
    }
    // A video watched to the end posts "granted" and then "dismissed"; one closed early posts
    // "dismissed" alone.
    playVideo({this, [this, kind](bool watched) {
                   if (watched)
                       postStatus(kind, "granted");
                   postStatus(kind, "dismissed");
               }});
}

void Adsorb::showInterstitial() {
    // Having no ads is reported as "failed" here too, while `showVideo` tells the two conditions
    // apart.
    if (!working()) {
        postStatus("interstitial", "failed");
        return;
    }
    note("interstitial");
    postStatus("interstitial", "available");
    postStatus("interstitial", "dismissed");
}

Value AppODeal::answer(const std::string& function, const std::string& subject) {
    // The ad type is not looked at: while a video plays, interstitials count as not loaded either.
    if (function == "isLoaded")
        return working() && !playingVideo();

    if (function == "initialize")
        for (const char* adType : {"interstitial", "skippableVideo", "rewardedVideo"})
            load(adType);
    else if (function == "show")
        show(subject);
    else if (!isOneOf(function, {"disableLocationPermissionCheck", "confirm"}))
        noSuchFunction(function);
    return {};
}

void AppODeal::load(const std::string& adType) {
    postStatus(adType, working() ? "loaded" : "failedToLoad");
}

void AppODeal::show(const std::string& adType) {
    // The same test as in `isLoaded`, but a refusal posts nothing, so a caller that waits for
    // "closed" would wait in vain.
    if (!working() || playingVideo())
        return;
    postStatus(adType, "shown");
    // "skippableVideo" takes this path as well: no card appears, and "shown", "closed" and
    // "loaded" follow one another within the call.
    if (adType != "rewardedVideo") {
        note("interstitial");
        close(adType);
        return;
    }
    playVideo({this, [this, adType](bool watched) {
                   if (watched)
                       postStatus(adType, "finished");
                   close(adType);
               }});
}

void AppODeal::close(const std::string& adType) {
    postStatus(adType, "closed");
    // Stands for the automatic reload, so "closed" is followed by "loaded", or by "failedToLoad"
    // if the network no longer works.
    load(adType);
}

Value TapDaq::answer(const std::string& function, const std::string& subject) {
    if (function == "isSupported")
        return runtime::core::Capabilities::current().system != runtime::core::Capabilities::System::Desktop;

    // A "load" on a working network falls through to the last test, which accepts it without a
    // status; only trouble is reported.
    if (function == "show")
        show(subject);
    else if (function == "load" && !working())
        postStatus(subject, failing() ? "failedToLoad" : "noneAvailable");
    else if (!isOneOf(function, {"configure", "start", "load"}))
        noSuchFunction(function);
    return {};
}

void TapDaq::show(const std::string& adType) {
    if (!working()) {
        postStatus(adType, failing() ? "failedToShow" : "noneAvailable");
        return;
    }
    note("interstitial");
    for (const char* report : {"willDisplay", "displayed", "closed"})
        postStatus(adType, report);
}

} // namespace extensions::ads
