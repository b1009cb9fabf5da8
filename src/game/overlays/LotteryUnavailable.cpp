/*
 * Shows a title and the remaining wait, worked out once when the dialog is built, so the text does
 * not count down while it is open.
 */
#include "game/overlays/LotteryUnavailable.hpp"

#include "game/overlays/WaitingTime.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/core/Clock.hpp"

namespace game::overlays {

LotteryUnavailable::LotteryUnavailable() {
    setup(static_cast<int>(hei * 0.25), true);
    addCloseButton({this, &LotteryUnavailable::playTransitionOut});
    enterGameScreen("LotteryUnavailable");
    animateIn();
}

void LotteryUnavailable::createContent() {
    const auto title = utils::DrawUtils::createTitleLabel(contentLevel, margin, nextY, contentWid,
                                                          "You have no spins to play!", scaled(32));
    enter(title);
    moveBelow(title, 2 * vMargin);

    const std::int64_t now = Clock::current().date();
    // One reading of the clock serves both as the fallback and as the subtrahend, so a missing
    // `lotteryAvailDate` gives a wait of exactly 0.
    const std::int64_t wait = storage->lotteryAvailDate.value_or(now) - now;
    const auto text = "The Daily Reward will be available in:\n" + wholeHours(wait) + " and " + wholeMinutes(wait);
    enter(utils::DrawUtils::createTitleLabel(contentLevel, btnXpos, nextY, btnWidth, text, scaled(28)));
}

} // namespace game::overlays
