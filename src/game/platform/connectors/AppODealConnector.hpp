#pragma once

#include "game/platform/IConnector.hpp"
#include "game/platform/connectors/Sdk.hpp"

namespace game::platform::connectors {

/// A network with one kind of rewarded video, which serves as both the help and the success video.
class AppODealConnector : public IConnector {
public:
    explicit AppODealConnector(const std::string& appKey);

    bool helperADAvailable() override;
    bool successADAvailable() override { return helperADAvailable(); }
    void showHelperAd(const VideoClosed& onClosed) override;
    void showSuccessAd(const VideoClosed& onClosed) override { showHelperAd(onClosed); }
    void showInterstitialAd() override;
    void logMessage(const std::string& logCatTag, const std::string& message) override;
    void showMoreGame() override;

private:
    void onReport(const std::string& adType, const std::string& report);

    Sdk sdk_;
    VideoClosed onClosed_;
    bool earned_ = false;
};

} // namespace game::platform::connectors
