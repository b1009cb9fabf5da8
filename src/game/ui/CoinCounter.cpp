/*
 * Shows an amount beside a coin and animates its changes. A count-up runs on `timer_`: each `tick`
 * moves some coins through `count` and `receiveCoin` until none are left. A transfer instead
 * schedules single coins, each taken off this counter at launch and booked on the target when it
 * lands. Each change of the amount goes through `setAmount`, which never lets it fall below 0.
 */
#include "game/ui/CoinCounter.hpp"

#include "game/ui/CoinLook.hpp"
#include "game/ui/CoinPacing.hpp"
#include "game/ui/FlyingCoin.hpp"
#include "game/ui/ShadowTextField.hpp"
#include "game/ui/SoundManager.hpp"
#include "runtime/motion/FrameScheduler.hpp"

#include <algorithm>

namespace game::ui {

namespace {

constexpr int coinSize = 48;
constexpr int coinMargin = 10;
constexpr int labelWidth = 180;
constexpr double pulseScale = 1.2;
constexpr double pulseSeconds = 0.1;

} // namespace

CoinCounter::CoinCounter(int amount, std::string description, bool silver, bool addExl)
    : amount_(std::max(amount, 0)), description_(std::move(description)) {
    coin_ = add<SpinningCoin>(SpinningCoin::MODE_INTERMITTENT);
    coin_->setSize(coinSize, coinSize);
    coin_->setPosition(coinMargin + coinSize / 2, coinMargin + coinSize / 2);
    // The coin's resting scale, read after sizing. Pulses start from it and return to it, and
    // flying coins are sized by it.
    coinScale_ = coin_->scale();

    label_ = make<ShadowTextField>(this, labelWidth, coinMargin + coinSize, 1,
                                   std::to_string(amount_) + (addExl ? "!" : ""), coinSize, CoinLook::of(silver).hue);
    // The counter is scaled as a whole, so its shadow must not be scaled for the screen as well.
    label_->txtShadow->setPosition(label_->txt->position() + Point{1, 2});
    on(Event::removed, {this, &CoinCounter::cleanUp});
}

void CoinCounter::setAmount(int amount) {
    amount_ = std::max(amount, 0);
    label_->setText(std::to_string(amount_));
}

Point CoinCounter::targetPoint() const {
    return localToGlobal(coin_->position());
}

double CoinCounter::shownWidth() const {
    return label_->txt->x() + label_->txt->textBounds().right();
}

void CoinCounter::receiveCoin(int value, bool silent) {
    setAmount(amount_ + value);
    // Set from the resting scale, not the current one, so coins that arrive in quick succession do
    // not make it grow further and further.
    coin_->setScale(coinScale_ * pulseScale);
    tweenTo(coin_, pulseSeconds).scale(coinScale_).survivesStopAll();
    if (!silent)
        SoundManager::getInstance()->playSFX("cling");
}

void CoinCounter::showCoinsRewardAnim(int n, Callback<> onFinished, CoinCounter* drain) {
    // The earlier count-up books its remaining coins and calls its callback before the new one
    // replaces its state.
    finishCountUp();
    if (n < 1)
        return onFinished();
    const CountUpPace pace = countUpPace(n);
    countUp_ = {n, pace.step, drain, std::move(onFinished)};
    timer_.start(pace.firstInterval, {this, &CoinCounter::tick});
}

void CoinCounter::tick() {
    // Only the first tick finds a remainder.
    count(countUp_.step + countUp_.left % countUp_.step);
    timer_.setInterval(nextCountUpInterval(timer_.interval()));
    if (countUp_.left == 0)
        finishCountUp();
}

void CoinCounter::count(int coins) {
    countUp_.left -= coins;
    receiveCoin(coins);
    // The drain is held weakly, so the count-up carries on if that counter is gone.
    if (CoinCounter* drain = countUp_.drain)
        drain->setAmount(drain->amount() - coins);
}

void CoinCounter::finishCountUp() {
    timer_.stop();
    if (countUp_.left > 0)
        count(countUp_.left);
    // The state is cleared before the callback runs, so the callback may start another count-up.
    std::exchange(countUp_, {}).onFinished();
}

void CoinCounter::transferCoins(int total, CoinCounter* target, Callback<> callback, Sprite* container,
                                bool decreaseBoth) {
    const CoinTransfer transfer = planTransfer(total);
    // Every coin goes in at the same index, and so beneath those that left before it.
    const auto launch = [this, decreaseBoth, to = Weak(target), layer = Weak(container),
                         index = container->numChildren()](int value) {
        // Checked at each launch, since the target or the container may have gone during the
        // delay; that coin is then skipped.
        if (to && layer)
            launchCoin(value, decreaseBoth, *to, *layer, index);
    };
    for (const CoinTransfer::Coin& coin : transfer.coins)
        delayCall(coin.delay, {this, [launch, coin] { launch(coin.value); }}).survivesStopAll();
    delayCall(transfer.duration, std::move(callback)).survivesStopAll();
}

void CoinCounter::launchCoin(int value, bool decreaseBoth, CoinCounter& target, Sprite& container, int index) {
    // The amount drops at launch, the target's only on landing. With `decreaseBoth`, a coin of 10
    // takes counters at 100 and 500 to 90 and then 490.
    setAmount(amount_ - value);
    const Callback<int> onArrival{&target, [&target](int arrived) { target.receiveCoin(arrived); }};
    const auto coin = make<FlyingCoin>(target.targetPoint(), onArrival);
    coin->coinValue = decreaseBoth ? -value : value;
    // The coin flies outside this counter, so the counter's own scale has to be multiplied in.
    coin->setScale(coinScale_ * scaleX());
    coin->setPosition(targetPoint());
    coin->setTouchable(false);
    container.addChildAt(coin, index);
    coin->begin();
}

void CoinCounter::cleanUp() {
    timer_.stop();
    // Unlike `finishCountUp`, this drops the coins still to be counted and does not call the
    // callback.
    countUp_ = {};
    stopTweensOf(coin_);
    // A pulse stopped midway would otherwise leave the coin enlarged.
    coin_->setScale(coinScale_);
}

} // namespace game::ui
