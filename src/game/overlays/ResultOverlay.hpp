#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::ui {
class MenuButton;
}

namespace game::overlays {

/// Base of the pages that end a level or a round. They show the coins earned beside the balance, and offer a
/// rewarded video for three times those coins, while those are more than none.
class ResultOverlay : public Overlay {
public:
    explicit ResultOverlay(double backdropAlpha = 0.9);
    ~ResultOverlay() override;

protected:
    static constexpr int videoFactor = 3;

    /// Adds the rows "Coins Earned:" and "Coins Total:" at `nextY`, `gap` below each. The total is the balance as it
    /// stands, or as it stood before the coins were paid; the page counts them up.
    void addCoinRows(int earned, double gap);
    void addCoinRows(int earned, double gap, int balance);

    /// Whether the page has a video button at all.
    bool offersVideoButton() const;
    /// Makes `tripleScoreButton`, labelled `caption` and the bonus, for the page to add and place.
    Ref<ui::MenuButton> createVideoButton(int width, int height, const std::string& caption);
    /// Plays the video, unless it would pay nothing or has paid already. The bonus is paid even if the page has gone
    /// when it ends.
    void tripleScoreAd();
    /// Pays coins that come after the page has opened, and counts them in with those earned, the video's offer too.
    void addEarnedCoins(int coins);

    bool isRewardedVideoAvailable;
    int tokensEarned = 0;
    Ref<ui::CoinCounter> wonCoinsCounter;
    Ref<ui::CoinCounter> totalCoinsCounter;
    Ref<ui::MenuButton> tripleScoreButton;

private:
    std::string videoLabel() const;
    /// A video is ready, its bonus is more than nothing, and it is neither playing nor paid.
    bool videoWorthOffering() const;
    void onSuccessAdClosed(bool awardGranted);

    std::string videoCaption_;
    bool videoTaken_ = false;
};

} // namespace game::overlays
