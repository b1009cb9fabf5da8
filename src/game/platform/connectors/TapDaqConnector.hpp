#pragma once

#include "game/platform/IConnector.hpp"
#include "game/platform/connectors/Sdk.hpp"

namespace game::platform::connectors {

/// The second network, for portrait interstitials only.
class TapDaqConnector : public IConnector {
public:
    TapDaqConnector(const std::string& applicationID, const std::string& clientKey);

    void showInterstitialAd() override;

private:
    Sdk sdk_;
    bool supported_ = false;
};

} // namespace game::platform::connectors
