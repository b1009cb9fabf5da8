/*
 * Keeps the coin counters, the video button and the wallet in step on a page that shows its
 * winnings. A page calls addCoinRows() first, which sets `tokensEarned`, and createVideoButton()
 * after it, because the button's label and enabled state are worked out from that sum. A press
 * goes through tripleScoreAd() to the wallet, which reports back to onSuccessAdClosed().
 */
#include "game/overlays/ResultOverlay.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/MenuButton.hpp"

#include <fmt/core.h>

namespace game::overlays {
namespace {

/// Smaller than other labels, to leave room for three digits and the coin.
constexpr double videoLabelSize = 31;

} // namespace

// Whether a video is ready is asked here, as the page is made, and this class does not ask again
// when it refreshes the button.
ResultOverlay::ResultOverlay(double backdropAlpha)
    : Overlay(backdropAlpha),
      isRewardedVideoAvailable(showPlatformAds && useCoins && config->lock_levels && platform->successAdReady()) {}

ResultOverlay::~ResultOverlay() = default;

void ResultOverlay::addCoinRows(int earned, double gap) {
    addCoinRows(earned, gap, Root::numTokens());
}

void ResultOverlay::addCoinRows(int earned, double gap, int balance) {
    tokensEarned = earned;
    wonCoinsCounter = addMoneyLabel("Coins Earned:", earned, nextY);
    moveBelow(wonCoinsCounter, gap);
    totalCoinsCounter = addMoneyLabel("Coins Total:", balance, nextY);
    moveBelow(totalCoinsCounter, gap);
}

bool ResultOverlay::offersVideoButton() const {
    return config->ad_useAdVideoButtons && useCoins;
}

Ref<ui::MenuButton> ResultOverlay::createVideoButton(int width, int height, const std::string& caption) {
    videoCaption_ = caption;
    // The button is disabled while its video runs and after it has paid, so it pays once and can be tried again.
    tripleScoreButton = make<ui::MenuButton>(width, height, videoLabel(), videoLabelSize * scaleFactor,
                                             Callback<const std::string&>{this, &ResultOverlay::tripleScoreAd}, true);
    tripleScoreButton->setName("3xBonus");
    tripleScoreButton->setEnabled(videoWorthOffering());
    return tripleScoreButton;
}

bool ResultOverlay::videoWorthOffering() const {
    return isRewardedVideoAvailable && tokensEarned > 0 && !videoTaken_;
}

std::string ResultOverlay::videoLabel() const {
    // The label shows the bonus alone, not the new sum: with 20 coins earned it reads 60 after the
    // caption.
    return fmt::format("{}<font color='{}'>{}</font>", videoCaption_, useSilver ? "#dedede" : "#fedf39",
                       videoFactor * tokensEarned);
}

void ResultOverlay::addEarnedCoins(int coins) {
    // Without the coin rows the call ends here, before the wallet is paid.
    if (!wonCoinsCounter)
        return;
    tokensEarned += coins;
    rootInst->wallet().award(coins);
    wonCoinsCounter->setAmount(tokensEarned);
    totalCoinsCounter->showCoinsRewardAnim(coins);
    if (tripleScoreButton) {
        tripleScoreButton->setLabel(videoLabel());
        tripleScoreButton->setEnabled(videoWorthOffering());
    }
}

void ResultOverlay::tripleScoreAd() {
    if (!videoWorthOffering())
        return;
    // Set before the video starts, so that a second call while it plays stops at the check above.
    videoTaken_ = true;
    if (tripleScoreButton)
        tripleScoreButton->setEnabled(false);
    rootInst->wallet().playVideoFor(hub::Wallet::Video::Success, videoFactor * tokensEarned,
                                    {this, &ResultOverlay::onSuccessAdClosed});
}

void ResultOverlay::onSuccessAdClosed(bool awardGranted) {
    if (awardGranted && wonCoinsCounter) {
        // The bonus is added to the coins earned: 20 earned give a bonus of 60, so this counter
        // shows 80 while the total counts up by 60.
        const int bonus = videoFactor * tokensEarned;
        wonCoinsCounter->setAmount(tokensEarned + bonus);
        totalCoinsCounter->showCoinsRewardAnim(bonus);
    }
    // Has to precede the refresh of the button, since videoWorthOffering() reads it.
    videoTaken_ = awardGranted;
    if (tripleScoreButton)
        tripleScoreButton->setEnabled(videoWorthOffering());
}

} // namespace game::overlays
