/*
 * Builds a page from a title, a row with the stored number of coins and some advice, each placed
 * at nextY. Opening it also marks the coins hint as seen, except in a preview. The close button
 * plays the closing transition, which leads on to afterClosing through the base class.
 */
#include "game/overlays/CoinsStatus.hpp"

#include "game/Root.hpp"
#include "game/overlays/CoinRow.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/LocalStorage.hpp"

namespace game::overlays {

CoinsStatus::CoinsStatus(bool /*moveDown*/, Callback<> afterClosing) : Dialog(std::move(afterClosing)) {
    setup(static_cast<int>(hei * 0.3), true);
    enterGameScreen("CoinStatus");
    addCloseButton({this, &CoinsStatus::playTransitionOut});
    // A preview of the page is no sight of it.
    if (!storage->coinsHintSeen && !rootInst->wallet().previewing)
        storage->turnOffCoinsHint();
    animateIn();
}

void CoinsStatus::createContent() {
    const auto title =
        utils::DrawUtils::createTitleLabel(contentLevel, margin, nextY, contentWid, "Coin status", headingTextSize);
    enter(title);
    moveBelow(title, vMargin);

    const auto balance = createCoinStatus("Your coins:", storage->numTokens);
    placeCoinRow(contentLevel, balance, Point(halfWid, nextY));
    moveBelow(balance, vMargin);
    // The offsets have opposite signs, so the balance and the advice come in from opposite sides.
    slideIn(balance, -halfWid);

    const auto advice = utils::DrawUtils::createSmallLabel(
        contentLevel, margin, nextY, contentWid,
        "Earn coins by completing levels, playing mini games, or the daily reward.\nUse coins to unlock new content.",
        scaled(19));
    slideIn(advice, wid);
}

} // namespace game::overlays
