#pragma once

#include "runtime/core/Callback.hpp"

#include <string>

namespace game::platform {

/// Told whether the reward of a video was earned.
using VideoClosed = runtime::core::Callback<bool>;

/// Adapts one ad network to what the gateway forwards. Whatever a connector does not override does nothing, so this
/// class by itself is the connector of a game that has none.
class IConnector : public runtime::core::Owner {
public:
    virtual ~IConnector() = default;

    virtual bool helperADAvailable() { return false; }
    virtual bool successADAvailable() { return false; }
    virtual void showHelperAd(const VideoClosed& /*onClosed*/) {}
    virtual void loadHelperRewardAd(const std::string& /*caption*/, const std::string& /*enticementTxt*/,
                                    const std::string& /*reward*/, const std::string& /*buttonLabel*/) {}
    /// The store that the network reports; empty when it reports none.
    virtual std::string store() { return {}; }
    virtual void showSuccessAd(const VideoClosed& /*onClosed*/) {}
    virtual void loadSuccessRewardAd(const std::string& /*achievement*/, const std::string& /*reward*/) {}
    virtual void showInterstitialAd() {}
    /// Two opposite corners, as fractions of the screen.
    virtual void showCrossPromoAd(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) {}
    virtual void hideCrossPromoAd() {}
    virtual void trackScreenView(const std::string& /*eventName*/) {}
    virtual void trackEvent(const std::string& /*eventName*/, const std::string& /*valueName*/, int /*valueData*/) {}
    virtual void logMessage(const std::string& /*logCatTag*/, const std::string& /*message*/) {}
    virtual void enterGameScreen(const std::string& /*screenName*/, bool /*allowOverlays*/) {}
    virtual void showMoreGame() {}
    virtual void submitScore(const std::string& /*scoreboardId*/, double /*score*/, const std::string& /*extra*/) {}
    virtual void scheduleLocalNotification(const std::string& /*title*/, const std::string& /*message*/,
                                           double /*delaySeconds*/) {}
};

} // namespace game::platform
