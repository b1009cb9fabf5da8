/*
 * Drives an ad network through one SDK channel: requests go out as named calls, and results come
 * back to `onReport` as a kind and an outcome. The helper and the success video share one cycle:
 * loaded, ready, shown, perhaps granted, dismissed, loaded again. `onVideoReport` moves a video
 * through it, keeping the availability that the game asks for and answering the callback left by
 * the showing. The game has to load each video once, since reloads repeat the arguments stored
 * then.
 */
#include "game/platform/connectors/AdsorbConnector.hpp"

#include "game/platform/connectors/ReportLine.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::platform::connectors {
namespace {

constexpr double reloadSeconds = 60;
constexpr bool drawInGameInterface = false;
constexpr int noAnimation = 0;

// The interstitial rows serve the log alone, as `onReport` hands on only the two video kinds.
constexpr ReportLine reportLines[] = {
    {"helper", "ready", "AdsorbConnector | onHelperVideoAdready"},
    {"helper", "unavailable", "AdsorbConnector | onHelperVideoAdUnavailable"},
    {"helper", "failed", "AdsorbConnector | onHelperVideoAdFailed"},
    {"helper", "granted", "AdsorbConnector | onHelperVideoAdGranted"},
    {"helper", "dismissed", "AdsorbConnector | onHelperVideoAdDismissed"},
    {"success", "ready", "AdsorbConnector | onsuccessVideoAdready successADAvailable = true"},
    {"success", "unavailable", "AdsorbConnector | onsuccessVideoAdUnavailable"},
    {"success", "failed", "AdsorbConnector | onsuccessVideoAdFailed"},
    {"success", "granted", "AdsorbConnector | onsuccessVideoAdGranted"},
    {"success", "dismissed", "AdsorbConnector | onsuccessVideoAdDismissed"},
    {"interstitial", "dismissed", "Interstitial Add onInterstitialAdDismissed"},
    {"interstitial", "failed", "Interstitial Add failed"},
};

} // namespace

AdsorbConnector::AdsorbConnector() : sdk_("com.pellwick.ads.adsorb", {this, &AdsorbConnector::onReport}) {}

void AdsorbConnector::showHelperAd(const VideoClosed& onClosed) {
    log("AdsorbConnector | showHelperAd");
    // Stored before the call, so that a report raised during it already finds the callback.
    // Another showing before the video ends replaces this one.
    helper_.onClosed = onClosed;
    sdk_.call("showVideo", {"helper"});
}

void AdsorbConnector::loadHelperRewardAd(const std::string& helperVid_Caption,
                                         const std::string& helperVid_EnticementTxt,
                                         const std::string& helperVid_Reward,
                                         const std::string& helperVid_ButtonLabel) {
    log("AdsorbConnector | loadHelperRewardAd");
    // Kept so that a reload can repeat the request without the game. The first argument is the
    // kind under which `onReport` recognises this video.
    helper_.loadArguments = {"helper",         drawInGameInterface,  helperVid_Caption, helperVid_EnticementTxt,
                             helperVid_Reward, helperVid_ButtonLabel};
    load(helper_);
}

std::string AdsorbConnector::store() {
    return sdk_.call("getMarketName").text();
}

void AdsorbConnector::showSuccessAd(const VideoClosed& onClosed) {
    log("AdsorbConnector | showSuccessAd");
    success_.onClosed = onClosed;
    sdk_.call("showVideo", {"success"});
}

void AdsorbConnector::loadSuccessRewardAd(const std::string& successVid_Achievement,
                                          const std::string& successVid_Reward) {
    log("AdsorbConnector | loadSuccessRewardAd");
    success_.loadArguments = {"success", drawInGameInterface, successVid_Achievement, successVid_Reward};
    load(success_);
}

void AdsorbConnector::showInterstitialAd() {
    log("ADSORB | showInterstitialAd ");
    sdk_.call("showInterstitialAd");
}

void AdsorbConnector::showCrossPromoAd(double x1, double y1, double x2, double y2) {
    log("ADSORB | showCrossPromoAd");
    sdk_.call("showAdOverlay", {x1, y1, x2, y2, noAnimation});
}

void AdsorbConnector::hideCrossPromoAd() {
    sdk_.call("hideAdOverlay", {noAnimation});
}

void AdsorbConnector::trackScreenView(const std::string& eventName) {
    sdk_.call("reportGameEvent", {eventName});
}

void AdsorbConnector::trackEvent(const std::string& eventName, const std::string& valueName, int valueData) {
    sdk_.call("reportGameEvent", {eventName, valueName, valueData});
}

void AdsorbConnector::logMessage(const std::string& logCatTag, const std::string& message) {
    sdk_.call("log", {logCatTag, message});
}

void AdsorbConnector::enterGameScreen(const std::string& screenName, bool allowOverlays) {
    log(fmt::format("ADSORB | enterGameScreen {} allowOverlays : {}", screenName, allowOverlays));
    sdk_.call("enterGameScreen", {screenName, allowOverlays});
}

void AdsorbConnector::showMoreGame() {
    sdk_.call("showMoreGames");
}

void AdsorbConnector::submitScore(const std::string&, double score, const std::string&) {
    // The cast drops the fraction, so 12.9 is sent as 12. The scoreboard and the extra text are
    // not sent.
    sdk_.call("updateMultiplayerScore", {static_cast<int>(score)});
}

void AdsorbConnector::scheduleLocalNotification(const std::string& title, const std::string& message,
                                                double delaySeconds) {
    // Whole seconds only: a delay of 90.7 becomes 90, and one below a second becomes 0.
    sdk_.call("scheduleLocalNotification", {title, message, static_cast<int>(delaySeconds)});
}

void AdsorbConnector::load(Video& video) {
    if (&video == &success_)
        log("AdsorbConnector | loadSuccessAd");
    // Empty arguments mean that the game has not loaded this video yet, so there is no request to
    // repeat.
    if (!video.loadArguments.empty())
        sdk_.call("loadVideo", video.loadArguments);
}

void AdsorbConnector::loadWithDelay(Video& video) {
    if (&video == &success_)
        log(fmt::format("AdsorbConnector | loadsuccessAdWithDelay successADAvailable : {}", video.available));
    else
        log("AdsorbConnector | loadHelperAdWithDelay");
    // Cancelling first keeps one timer per video. Failures at 0 and 20 seconds lead to a single
    // load at 80 seconds, not to one at 60 and another at 80.
    video.reload.cancel();
    video.reload = runtime::motion::startTimeout(reloadSeconds, {this, [this, &video] { load(video); }});
}

void AdsorbConnector::onReport(const std::string& kind, const std::string& report) {
    logReport(reportLines, kind, report);
    if (kind == "helper" || kind == "success")
        onVideoReport(kind == "helper" ? helper_ : success_, report);
}

void AdsorbConnector::onVideoReport(Video& video, const std::string& report) {
    if (report == "ready") {
        video.available = true;
        // A video that is ready needs no retry, so a load still waiting from an earlier failure is
        // dropped.
        video.reload.cancel();
    } else if (report == "unavailable" || report == "failed") {
        video.available = false;
        // A video that was asked for and cannot play ends as one closed too soon, so that its caller can offer it
        // again.
        std::exchange(video.onClosed, {})(false);
        // Waits before asking again; an immediate load could fail at once and repeat without
        // pause.
        loadWithDelay(video);
    } else if (report == "granted") {
        // Only noted here. The caller hears of it at the dismissal, when the video has left the
        // screen.
        video.granted = true;
    } else if (report == "dismissed") {
        // Callback and grant are both taken out before the callback runs, so a showing that it
        // starts can leave a new callback without losing it. Granted and then dismissed answers
        // true; dismissed alone answers false, and the grant cannot leak into the next video.
        std::exchange(video.onClosed, {})(std::exchange(video.granted, false));
        video.available = false;
        video.reload.cancel();
        // The video is spent, so the next one is requested at once, without the delay used after a
        // failure.
        load(video);
    }
}

} // namespace game::platform::connectors
