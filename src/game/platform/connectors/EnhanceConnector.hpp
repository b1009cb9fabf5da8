/*
 * Declares the connector that shows rewarded videos and interstitials through one `Sdk`, and that
 * holds a callback for each kind of rewarded video until the network reports.
 */
#pragma once

#include "game/platform/IConnector.hpp"
#include "game/platform/connectors/Sdk.hpp"

namespace game::platform::connectors {

/// The shipped network, and the only one on iOS. It loads its ads by itself.
class EnhanceConnector : public IConnector {
public:
    EnhanceConnector();

    bool helperADAvailable() override;
    bool successADAvailable() override;
    void showHelperAd(const VideoClosed& onClosed) override;
    // Neither this nor `loadSuccessRewardAd` requests anything: the arguments go unused and the
    // call is only logged.
    void loadHelperRewardAd(const std::string&, const std::string&, const std::string&, const std::string&) override;
    std::string store() override;
    void showSuccessAd(const VideoClosed& onClosed) override;
    void loadSuccessRewardAd(const std::string&, const std::string&) override;
    void showInterstitialAd() override;
    void showCrossPromoAd(double, double, double, double) override;
    void logMessage(const std::string& logCatTag, const std::string& message) override;
    void enterGameScreen(const std::string& screenName, bool allowOverlays) override;
    void showMoreGame() override;

private:
    void onReport(const std::string& placement, const std::string& outcome);

    Sdk sdk_;
    // Set by `showHelperAd` and run by `onReport`, with true only for a granted reward. It stays
    // set afterwards, until the next request replaces it.
    VideoClosed onHelperClosed_;
    VideoClosed onSuccessClosed_;
};

} // namespace game::platform::connectors
