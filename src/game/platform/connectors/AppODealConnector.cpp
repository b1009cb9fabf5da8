/*
 * Shows rewarded videos and interstitials through one SDK channel, which the constructor opens and
 * initializes with the app key. No availability is stored: the SDK is asked each time.
 * `showHelperAd` leaves a callback, and the reports `shown`, `finished` and `closed`, in that
 * order, decide what it is told.
 */
#include "game/platform/connectors/AppODealConnector.hpp"

#include "game/platform/connectors/ReportLine.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/host/System.hpp"

namespace game::platform::connectors {
namespace {

constexpr const char* interstitial = "interstitial";
constexpr const char* skippableVideo = "skippableVideo";
constexpr const char* nonSkippableVideo = "nonSkippableVideo";
constexpr const char* rewardedVideo = "rewardedVideo";

constexpr ReportLine reportLines[] = {
    {rewardedVideo, "loaded", "AppODealConnector | Reward ad loaded"},
    {rewardedVideo, "failedToLoad", "AppODealConnector | Reward failed to load ad"},
    {rewardedVideo, "shown", "AppODealConnector | Reward ad shown"},
    {rewardedVideo, "closed", "AppODealConnector | Reward ad closed"},
    {interstitial, "loaded", "AppODealConnector | Interstitial ad loaded"},
    {interstitial, "failedToLoad", "AppODealConnector | Interstitial failed to load ad"},
    {interstitial, "shown", "AppODealConnector | Interstitial ad shown"},
    {interstitial, "clicked", "AppODealConnector | Interstitial ad has clicked"},
    {interstitial, "closed", "AppODealConnector | Interstitial ad closed"},
    {skippableVideo, "loaded", "AppODealConnector | Skippable interstitial ad loaded"},
    {skippableVideo, "failedToLoad", "AppODealConnector | Skippable interstitial  failed to load ad"},
    {skippableVideo, "shown", "AppODealConnector | Skippable interstitial  ad shown"},
    {skippableVideo, "finished", "AppODealConnector | Skippable interstitial  ad finished"},
    {skippableVideo, "closed", "AppODealConnector | Skippable interstitial  ad closed"},
};

} // namespace

AppODealConnector::AppODealConnector(const std::string& appKey)
    : sdk_("com.pellwick.ads.appodeal", {this, &AppODealConnector::onReport}) {
    // The two settings go out ahead of `initialize`, which starts the listed ad types.
    sdk_.call("disableLocationPermissionCheck");
    sdk_.call("confirm", {skippableVideo});
    sdk_.call("initialize", {appKey, interstitial, skippableVideo, rewardedVideo});
    log("Appodeal init");
}

bool AppODealConnector::helperADAvailable() {
    return sdk_.call("isLoaded", {rewardedVideo}).flag();
}

void AppODealConnector::showHelperAd(const VideoClosed& onClosed) {
    // Stored before the call, so that a report raised during it finds this callback and not that
    // of an earlier video.
    onClosed_ = onClosed;
    sdk_.call("show", {rewardedVideo});
}

void AppODealConnector::showInterstitialAd() {
    sdk_.call("show", {interstitial, nonSkippableVideo});
}

void AppODealConnector::logMessage(const std::string& logCatTag, const std::string& message) {
    sdk_.call("log", {logCatTag, message});
}

void AppODealConnector::showMoreGame() {
    // The Android address is enough, because `PlatformWrapper` puts another connector in place on
    // iOS.
    runtime::host::System::current().openUrl(runtime::core::Settings::current().get("moreGamesAndroidUrl"));
}

void AppODealConnector::onReport(const std::string& adType, const std::string& report) {
    logReport(reportLines, adType, report);
    // The other ad types are only logged. Without this return, closing an interstitial would
    // answer the callback of a video.
    if (adType != rewardedVideo)
        return;
    if (report == "shown") {
        // Forgets the previous video: after one that was finished, the next one closed early must
        // still answer false.
        earned_ = false;
    } else if (report == "finished") {
        log("AppODealConnector | Reward ad finished, your reward:", sdk_.call("getRewardAmount").number(),
            sdk_.call("getRewardType").text());
        // The reward is only noted here; `closed` reports it. Shown, finished and closed answers
        // true, while shown and closed answers false.
        earned_ = true;
    } else if (report == "closed") {
        onClosed_(earned_);
    }
}

} // namespace game::platform::connectors
