#pragma once

#include "extensions/ads/AdNetwork.hpp"

namespace extensions::ads {

/// Gives exactly one outcome for each request for a video: "granted", "declined" or "unavailable".
class Enhance : public AdNetwork {
public:
    Enhance() : AdNetwork("enhance") {}

private:
    Value answer(const std::string& function, const std::string& subject) override;
    void showRewardedAd(const std::string& placement);
};

/// Has each kind of video loaded before it is shown, and reports a grant before the dismissal.
class Adsorb : public AdNetwork {
public:
    Adsorb() : AdNetwork("adsorb") {}

private:
    Value answer(const std::string& function, const std::string& subject) override;
    void showVideo(const std::string& kind);
    void showInterstitial();
};

/// Loads by itself, at the start and after each ad.
class AppODeal : public AdNetwork {
public:
    AppODeal() : AdNetwork("appodeal") {}

private:
    Value answer(const std::string& function, const std::string& subject) override;
    void load(const std::string& adType);
    void show(const std::string& adType);
    void close(const std::string& adType);
};

/// Has only interstitials.
class TapDaq : public AdNetwork {
public:
    TapDaq() : AdNetwork("tapdaq") {}

private:
    Value answer(const std::string& function, const std::string& subject) override;
    void show(const std::string& adType);
};

} // namespace extensions::ads
