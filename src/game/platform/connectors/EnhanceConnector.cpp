/*
 * Forwards the game's requests for ads to one network extension and turns its reports back into
 * callbacks. A request to show a rewarded video stores the caller's callback and asks for a
 * placement by name. The answer comes through the handler given to `sdk_` at construction, which
 * logs it and runs the stored callback with whether the reward was granted. Helper and success
 * videos keep separate callbacks, so a request for one leaves the other's in place.
 */
#include "game/platform/connectors/EnhanceConnector.hpp"

#include "game/platform/PlatformWrapper.hpp"
#include "game/utils/log.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/host/System.hpp"

namespace game::platform::connectors {
namespace {

// One kind of rewarded video: the name sent to the network, and the log line for each way it can
// end. `grantedLine` stops at an equals sign because the reward's type is appended to it.
struct Placement {
    const char* name;
    const char* grantedLine;
    const char* declinedLine;
    const char* unavailableLine;
};

constexpr Placement helper{"HELPER", "EnhanceConnector | onHelperVideoAdGranted , rewardType= ",
                           "EnhanceConnector | onHelperVideoadDeclined", "EnhanceConnector | onHelperVideoAdFailed"};
constexpr Placement success{"SUCCESS", "EnhanceConnector | onSuccessVideoAdGranted , rewardType= ",
                            "EnhanceConnector | onSuccessVideoAdDeclined",
                            "EnhanceConnector | onSucessVideoAdUnavailable"};

} // namespace

EnhanceConnector::EnhanceConnector() : sdk_("com.pellwick.ads.enhance", {this, &EnhanceConnector::onReport}) {
    runtime::core::trace("AppVersionCode " + sdk_.call("getAppVersionCode").text());
    runtime::core::trace("AppVersionName " + sdk_.call("getAppVersionName").text());
}

bool EnhanceConnector::helperADAvailable() {
    const bool ready = sdk_.call("isRewardedAdReady", {helper.name}).flag();
    log(fmt::format("EnhanceConnector | helperADAvailable = {}", ready));
    return ready;
}

bool EnhanceConnector::successADAvailable() {
    return sdk_.call("isRewardedAdReady", {success.name}).flag();
}

void EnhanceConnector::showHelperAd(const VideoClosed& onClosed) {
    // Stored before the request, so that a report finds the callback of this showing and not that
    // of an earlier one.
    onHelperClosed_ = onClosed;
    log("EnhanceConnector | showHelperAd");
    if (helperADAvailable())
        sdk_.call("showRewardedAd", {helper.name});
}

void EnhanceConnector::loadHelperRewardAd(const std::string&, const std::string&, const std::string&,
                                          const std::string&) {
    log("EnhanceConnector | loadHelperRewardAd");
}

std::string EnhanceConnector::store() {
    return sdk_.call("getMarketName").text();
}

void EnhanceConnector::showSuccessAd(const VideoClosed& onClosed) {
    onSuccessClosed_ = onClosed;
    log("EnhanceConnector | showSuccessAd");
    sdk_.call("showRewardedAd", {success.name});
}

void EnhanceConnector::loadSuccessRewardAd(const std::string&, const std::string&) {
    log("EnhanceConnector | loadSuccessRewardAd");
}

void EnhanceConnector::showInterstitialAd() {
    log("EnhanceConnector | showInterstitialAd ");
    // A standard exception from the call ends here as a log line, so a failed interstitial does
    // not unwind into the caller.
    try {
        sdk_.call("showInterstitialAd");
    } catch (const std::exception& error) {
        log(std::string("Error showing interstitial ad: ") + error.what());
    }
}

void EnhanceConnector::showCrossPromoAd(double, double, double, double) {
    log("EnhanceConnector | showCrossPromoAd");
}

void EnhanceConnector::logMessage(const std::string& logCatTag, const std::string& message) {
    sdk_.call("log", {logCatTag, message});
}

void EnhanceConnector::enterGameScreen(const std::string& screenName, bool allowOverlays) {
    log(fmt::format("EnhanceConnector | enterGameScreen {} allowOverlays : {}", screenName, allowOverlays));
}

void EnhanceConnector::showMoreGame() {
    runtime::host::System::current().openUrl(PlatformWrapper::MOREGAMESLink);
}

// A placement other than HELPER is taken for the success video, and an outcome other than granted
// or declined logs `unavailableLine`. For "HELPER" and "declined", the helper's declined line is
// logged and `onHelperClosed_` gets false.
void EnhanceConnector::onReport(const std::string& placement, const std::string& outcome) {
    const bool isHelper = placement == helper.name;
    const Placement& lines = isHelper ? helper : success;
    const bool granted = outcome == "granted";
    if (granted)
        log(fmt::format("{}{} rewardAmount:{}", lines.grantedLine, sdk_.call("getRewardType").text(),
                        sdk_.call("getRewardAmount").number()));
    else
        log(outcome == "declined" ? lines.declinedLine : lines.unavailableLine);
    (isHelper ? onHelperClosed_ : onSuccessClosed_)(granted);
}

} // namespace game::platform::connectors
