/*
 * Turns timer ticks into the ratio of a progress bar and calls back once the ratio reaches zero.
 * Pausing keeps the count for resume, while stop clears live_, after which neither resume nor
 * grantBonusTime has an effect until the next start.
 */
#include "game/ui/panel/Countdown.hpp"

#include <algorithm>

namespace game::ui::panel {
namespace {

constexpr int ticksPerSecond = 10;
constexpr int minimumBonusRoundSeconds = 15;
/// The bonus round's own drain would empty a full bar in so many ticks.
constexpr double bonusDrainTicks = 500;
/// In seconds: what each bonus screen takes off the tick, and the shortest that it gets.
constexpr double tickStep = 0.01;

} // namespace

Countdown::Countdown(ProgressBar* bar, Callback<> onTimeOut) : bar_(bar), onTimeOut_(std::move(onTimeOut)) {}

void Countdown::start(int seconds2findAll) {
    live_ = true;
    bar_->setRatio(1);
    timeCounter.start(1.0 / ticksPerSecond, seconds2findAll * ticksPerSecond, {this, &Countdown::tick});
}

void Countdown::pause() {
    timeCounter.stop();
    bar_->stopCountdown();
}

void Countdown::resume() {
    if (!live_ || timeCounter.running())
        return;
    timeCounter.resume();
    bar_->resumeCountdown();
}

void Countdown::stop() {
    live_ = false;
    pause();
    bar_->clearAlarms();
}

void Countdown::pauseForBonusRound() {
    pause();
    bonusMode = true;
    bar_->clearAlarms();
}

void Countdown::grantBonusTime() {
    // With 600 ticks in all and 500 gone, the 100 left are under 150, so the total becomes 750 and
    // the bar rises.
    constexpr int minimumTicks = minimumBonusRoundSeconds * ticksPerSecond;
    if (!live_ || timeCounter.repeatCount() - timeCounter.currentCount() >= minimumTicks)
        return;
    timeCounter.setRepeatCount(timeCounter.repeatCount() + minimumTicks);
    bar_->resetForBonusRound();
}

void Countdown::speedUp() {
    timeCounter.setInterval(std::max(timeCounter.interval() - tickStep, tickStep));
}

void Countdown::tick() {
    // Counts only in bonus mode. At 300 of 600 ticks, 50 of them in the bonus round, 1 - (0.5 +
    // 0.1) leaves 0.4.
    speedUpCounter += bonusMode;
    const double spent = static_cast<double>(timeCounter.currentCount()) / timeCounter.repeatCount();
    const double left = 1 - (spent + speedUpCounter / bonusDrainTicks);
    bar_->setRatio(left);
    if (left <= 0)
        timeOut();
}

void Countdown::timeOut() {
    // Set before the callback, so that its receiver can already read it.
    timesUp = true;
    stop();
    onTimeOut_();
}

} // namespace game::ui::panel
