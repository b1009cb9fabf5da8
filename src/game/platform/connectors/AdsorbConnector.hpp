/*
 * Declares a connector whose two videos share one state type and one set of handlers. The
 * availability queries return flags that the reports keep up to date, so asking costs no SDK call
 * and gives the last reported state.
 */
#pragma once

#include "game/platform/IConnector.hpp"
#include "game/platform/connectors/Sdk.hpp"

namespace game::platform::connectors {

/// The network that offers most: besides ads it takes analytics, scores and the local notification. Its videos must
/// be loaded, and loaded again after each showing or failure.
class AdsorbConnector : public IConnector {
public:
    AdsorbConnector();

    bool helperADAvailable() override { return helper_.available; }
    bool successADAvailable() override { return success_.available; }
    void showHelperAd(const VideoClosed& onClosed) override;
    void loadHelperRewardAd(const std::string& helperVid_Caption, const std::string& helperVid_EnticementTxt,
                            const std::string& helperVid_Reward, const std::string& helperVid_ButtonLabel) override;
    std::string store() override;
    void showSuccessAd(const VideoClosed& onClosed) override;
    void loadSuccessRewardAd(const std::string& successVid_Achievement, const std::string& successVid_Reward) override;
    void showInterstitialAd() override;
    void showCrossPromoAd(double x1, double y1, double x2, double y2) override;
    void hideCrossPromoAd() override;
    void trackScreenView(const std::string& eventName) override;
    void trackEvent(const std::string& eventName, const std::string& valueName, int valueData) override;
    void logMessage(const std::string& logCatTag, const std::string& message) override;
    void enterGameScreen(const std::string& screenName, bool allowOverlays) override;
    void showMoreGame() override;
    void submitScore(const std::string&, double score, const std::string&) override;
    void scheduleLocalNotification(const std::string& title, const std::string& message, double delaySeconds) override;

private:
    // What one video needs to be loaded again and to answer its caller.
    struct Video {
        runtime::host::Arguments loadArguments;
        // Set by a `ready` report; cleared by a failure and by the dismissal.
        bool available = false;
        // Holds the grant from its report until the dismissal, which reads and clears it.
        bool granted = false;
        VideoClosed onClosed;
        // The delayed load after a failure, at most one at a time.
        runtime::core::Handle reload;
    };

    void load(Video& video);
    void loadWithDelay(Video& video);
    void onReport(const std::string& kind, const std::string& report);
    void onVideoReport(Video& video, const std::string& report);

    Sdk sdk_;
    // The handlers tell the two videos apart by address, and the reload timer captures a reference
    // to one, so both must stay in place while the connector lives.
    Video helper_;
    Video success_;
};

} // namespace game::platform::connectors
