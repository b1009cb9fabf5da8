#include "game/ui/FlyingCoin.hpp"

#include "game/utils/Chance.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {

namespace {

/// In stage pixels: how far the curve swings aside at the start, and at least and at most up or down at either end.
constexpr double sideSwing = 50;
constexpr double leastSwing = 150;
constexpr double mostSwing = 200;
constexpr double radiansTurned = 10;

} // namespace

FlyingCoin::FlyingCoin(Point target, Callback<int> onArrival) : target_(target), onArrival_(std::move(onArrival)) {
    setFps(randomBetween(25, 40));
}

void FlyingCoin::begin() {
    const double down = target_.y < y() ? -1 : 1;
    const double leaving = randomBetween(leastSwing, mostSwing);
    const double arriving = randomBetween(leastSwing, mostSwing);
    curve_ = {position(), position() + Point{sideSwing, down * leaving}, target_ - Point{0, down * arriving}, target_};

    tweenTo(this, randomBetween(0.9, 1))
        .value(0, 1, {this, &FlyingCoin::setTime})
        .ease(Ease::CubicIn)
        .survivesStopAll();
    setMode(MODE_SPINNING);
}

void FlyingCoin::setTime(double time) {
    time_ = time;
    setPosition(curve_.getValue(time));
    setRotation(radiansTurned * time);
    if (time < 1)
        return;
    onArrival_(coinValue);
    removeFromParent(true);
}

} // namespace game::ui
