/*
 * Shows portrait interstitials through one network extension. The constructor configures and
 * starts the network and asks it to load an ad, and a later request only asks to show it; reports
 * are logged and go no further.
 */
#include "game/platform/connectors/TapDaqConnector.hpp"

#include "game/utils/log.hpp"

namespace game::platform::connectors {
namespace {

constexpr const char* portraitInterstitial = "portraitInterstitial";
constexpr int dailyFrequencyCap = 0;
constexpr bool debugOutput = false;

void logReport(const std::string& adType, const std::string& report) {
    log("TapDaqConnector | " + adType + " " + report);
}

} // namespace

TapDaqConnector::TapDaqConnector(const std::string& applicationID, const std::string& clientKey)
    : sdk_("com.pellwick.ads.tapdaq", {this, &logReport}) {
    log("TapDaqConnector | starting");
    if (!sdk_.call("isSupported").flag()) {
        log("Tapdaq isn't supported");
        return;
    }
    sdk_.call("configure", {applicationID, clientKey, portraitInterstitial, dailyFrequencyCap, debugOutput});
    sdk_.call("start");
    // Reached only when the support check has passed, so after a failed check `showInterstitialAd`
    // returns without calling the network.
    supported_ = true;
    log("Loading interstitial portrait add");
    sdk_.call("load", {portraitInterstitial});
}

void TapDaqConnector::showInterstitialAd() {
    if (!supported_)
        return;
    log("TapDaqConnector | showInterstitialAd ");
    sdk_.call("show", {portraitInterstitial});
}

} // namespace game::platform::connectors
