/*
 * Runs a prize wheel from the tap on its button to the return of that button. A tap draws the
 * prize, settles it in storage, builds the hidden result and only then turns the wheel, which
 * reports its progress until the result is shown. From there the kind of prize picks the path: an
 * extra spin, a transfer of coins or a plain blink, the last two ending in resetScreen. The steps
 * share prize_, which must not change while a show runs, so the button stays off until then.
 */
#include "game/overlays/DailyReward.hpp"

#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/overlays/CoinRow.hpp"
#include "game/overlays/LotteryUnavailable.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/ui/ShadowTextField.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/ui/wheelsoffortune/CoinShower.hpp"
#include "game/ui/wheelsoffortune/Prizes.hpp"
#include "game/ui/wheelsoffortune/Wheel.hpp"
#include "game/utils/Chance.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::overlays {

using namespace ui::wheelsoffortune;

namespace {

constexpr double NOTIFICATION_DELAY = 86400;
/// The shares of the spin's time between which the wheel comes closer.
constexpr double zoomStart = 0.5;
constexpr double zoomEnd = 0.9;

} // namespace

DailyReward::DailyReward(bool openedFromMainMenu, Callback<> afterClosing)
    : Dialog(std::move(afterClosing)), fromMainMenu(openedFromMainMenu),
      // During the day's lock the stored count is tomorrow's spin, whoever opens the wheel.
      spinsLeft_(storage->isLotteryAvailable() ? storage->numSpins : 0) {
    setup(static_cast<int>(hei * 0.06), true);
    addCloseButton({this, &DailyReward::close});
    keepBackKey();
    showAvailableCoins();
    animateIn();
    trackScreenView("dailyReward");
    enterGameScreen(platform::PlatformWrapper::GAMESTATE_LEVEL_SELECT);
}

void DailyReward::createContent() {
    const auto title =
        utils::DrawUtils::createTitleLabel(contentLevel, margin, nextY, contentWid, "Daily reward", scaled(52));
    enter(title);
    moveBelow(title);

    resultArea_ = contentLevel->add<Sprite>();
    resultArea_->setY(nextY);
    resultArea_->setVisible(false);

    const double diameter = contentWid * (ScreenFit::narrowsTheWheel() ? 0.85 : 1);
    // The centre of the wheel at rest, from which the zoom moves it and to which returnWheel
    // brings it back.
    wheelRestY_ = nextY + halfMargin + diameter / 2;
    wheel_ = contentLevel->add<Wheel>(diameter, Callback<double>{this, &DailyReward::onSpinProgress});
    wheel_->setPosition(halfWid, wheelRestY_);
    enter(wheel_);

    spinButton_ = contentLevel->add<ui::MenuButton>(contentWid, static_cast<int>(1.8 * buttonLabelSize), buttonLabel(),
                                                    buttonLabelSize,
                                                    Callback<const std::string&>{this, &DailyReward::onSpinPressed});
    spinButton_->setPosition(margin, std::trunc(wheelRestY_ + diameter / 2 + margin));
}

const char* DailyReward::buttonLabel() const {
    return spinsLeft_ > 0 ? "Spin!" : "No more Spins left";
}

void DailyReward::onSpinPressed() {
    if (spinsLeft_ == 0) {
        add<LotteryUnavailable>();
        return trackEvent("dailyReward", "spinsUnavailable");
    }
    prize_ = &prizes[randomBelow(prizes.size())];
    settleSpin();
    prepareResult();
    spinButton_->setEnabled(false);
    tweenTo(spinButton_, 0.5).autoAlpha(0).ease(Ease::SineOut).survivesStopAll();
    wheel_->spin(prize_->segmentIDX);
    // The count is sent after settleSpin, so it no longer includes this spin unless the prize was
    // another try.
    trackEvent("dailyReward", "betBtnPressed", spinsLeft_);
}

void DailyReward::settleSpin() {
    // Another try costs no spin and gives nothing, so there is nothing to store.
    if (prize_->type == WOFResultVO::TYPE_TRY_AGAIN)
        return;
    --spinsLeft_;
    // Prizes without coins go through the wallet too, with 0, so that hints and the spin count are
    // stored by the same call. The count is already lowered here: with 3 spins before, 2 is
    // stored, while the last spin records the lottery's times and stores 1.
    rootInst->wallet().award(prize_->type == WOFResultVO::TYPE_WIN ? prize_->winValue : 0, [this] {
        if (prize_->type == WOFResultVO::TYPE_HINTS)
            storage->addHints(prize_->winValue);
        if (spinsLeft_ == 0) {
            storage->recordLotteryTime();
            storage->recordLotteryAvailableDate();
        }
        // With the day's last spin gone, the one stored is tomorrow's.
        storage->cacheNumSpins(std::max(spinsLeft_, 1));
    });
    if (spinsLeft_ == 0 && showPlatformAds)
        platform->scheduleLocalNotification("Spin the wheel to earn your free coins!", NOTIFICATION_DELAY);
}

void DailyReward::prepareResult() {
    // The previous result may still be fading, and its tween would go on changing the alpha of the
    // new one.
    stopTweensOf(resultArea_);
    resultArea_->setVisible(false);
    resultArea_->removeChildren(true);
    coinCounter = nullptr;
    if (prize_->type == WOFResultVO::TYPE_WIN) {
        const auto row = createCoinStatus("You won: ", prize_->winValue, scaled(40), true);
        coinCounter = placeCoinRow(resultArea_, row, Point(halfWid, scaled(10)));
    } else {
        make<ui::ShadowTextField>(resultArea_, wid, 0, scaled(10), prize_->label, scaled(38), "gold", HAlign::Centre);
    }
}

void DailyReward::onSpinProgress(double progress) {
    // At progress 0.7 the scale is 1.4 and the centre has moved 0.36 of the way from its rest to
    // the bottom edge. From 0.9 on the wheel stays as it is, until exactly 1 brings the result.
    if (progress > zoomStart && progress < zoomEnd) {
        wheel_->setScale(1 + 2 * (progress - zoomStart));
        wheel_->setY(wheelRestY_ + (hei - wheelRestY_) * 1.8 * (progress - zoomStart));
    } else if (progress == 1) {
        showResult();
    }
}

void DailyReward::showResult() {
    resultArea_->setVisible(true);
    resultArea_->setAlpha(0);
    if (prize_->type == WOFResultVO::TYPE_TRY_AGAIN)
        return showExtraSpin();

    spinButton_->setLabel(buttonLabel());
    if (prize_->type != WOFResultVO::TYPE_BAD_LUCK)
        sound_mgr->playWinningLoop();
    if (prize_->type == WOFResultVO::TYPE_WIN)
        return showCoinsWon();
    blinkResult(4, 0.7, Ease::SineInOut, {this, &DailyReward::resetScreen});
}

// Each half is one fade in or out, so an even count ends hidden and an odd one shown: 4 halves of
// 0.7 seconds are gone after 2.8, while the 7 for coins leave the counter in sight for the
// transfer.
void DailyReward::blinkResult(int halves, double seconds, Ease ease, Callback<> afterwards) {
    const auto onComplete = [this, afterwards] {
        sound_mgr->stopWinningLoop();
        afterwards();
    };
    tweenTo(resultArea_, seconds).alpha(1).ease(ease).yoyo(halves - 1).onComplete({this, onComplete}).survivesStopAll();
}

// Everything ends together after 4 seconds: two fades of 2 seconds, the wheel's wait of 3 and
// return of 1, and the button's delay.
void DailyReward::showExtraSpin() {
    blinkResult(2, 2, Ease::SineInOut, {});
    returnWheel(3);
    spinButton_->setLabel("Spin again!");
    bringBackButton(4);
}

void DailyReward::showCoinsWon() {
    // The shower may have gone before the blinking ends, so it is held weakly and checked before
    // it is stopped.
    const auto collect = [this, shower = Weak(add<CoinShower>(prize_->winValue).get())] {
        if (shower)
            shower->stop();
        coinCounter->transferCoins(prize_->winValue, playerCoins, {this, &DailyReward::resetScreen}, this);
    };
    blinkResult(7, 0.5, Ease::SineOut, {this, collect});
}

void DailyReward::resetScreen() {
    returnWheel(0);
    // The wheel takes 1 second to return, so after 2 it is at rest before the next tap can come.
    bringBackButton(2);
    tweenTo(resultArea_, 1).alpha(0).ease(Ease::SineInOut).survivesStopAll();
}

void DailyReward::returnWheel(double delay) {
    tweenTo(wheel_, 1)
        .scale(1)
        .y(wheelRestY_)
        .ease(Ease::SineOut)
        .delay(delay)
        .onStart({wheel_.get(), &Wheel::resetWheel})
        .survivesStopAll();
}

void DailyReward::bringBackButton(double delay) {
    const auto show = [this] {
        spinButton_->setEnabled(true);
        spinButton_->setVisible(true);
    };
    delayCall(delay, {this, show}).survivesStopAll();
}

void DailyReward::finish() {
    Dialog::finish();
    if (fromMainMenu)
        loadPageByID("mainMenu");
}

void DailyReward::cleanUp() {
    // Closing in the middle of the blinking skips the stop that blinkResult makes on completion.
    sound_mgr->stopWinningLoop();
    // Nothing of the show may follow, least of all the jingle.
    wheel_->dispose();
    Dialog::cleanUp();
}

} // namespace game::overlays
