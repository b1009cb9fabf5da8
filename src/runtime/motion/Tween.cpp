/*
 * Implements the handle through which a running tween is described. The tween is already in the
 * player's list when `tweenTo` or `tweenFrom` returns; each call in the chain then changes the
 * shared state directly through `with`, which does nothing for an empty handle.
 */
#include "runtime/motion/Tween.hpp"

#include "runtime/motion/TweenState.hpp"
#include "runtime/motion/Tweener.hpp"

namespace runtime::motion {

// The number's address serves as its identity, so two tweens on the same number can displace each
// other. The number is captured by reference and must outlive the tween's use of it.
Tween Tween::value(double& number, double value) const {
    return with([&](TweenState& tween) {
        tween.addProperty({&number, [&number] { return number; }, [&number](double next) { number = next; }}, value);
    });
}

Tween Tween::value(double first, double last, core::Callback<double> apply) const {
    // Without a property and a reader, this track is never taken away by another tween, and its
    // `first` is not read afresh at the start.
    return with([&](TweenState& tween) { tween.addRange({.write = std::move(apply), .first = first, .last = last}); });
}

Tween Tween::ease(Ease ease) const {
    return with([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::delay(double time) const {
    return with([&](TweenState& tween) { tween.delay = time; });
}

Tween Tween::inFrames() const {
    return with([](TweenState& tween) { tween.countsFrames = true; });
}

// A duration of 0.5 with `repeat(2)` lasts 1.5 in all; a negative count never completes.
Tween Tween::repeat(int times) const {
    return with([&](TweenState& tween) { tween.repeats = times; });
}

Tween Tween::yoyo(int times) const {
    // With an odd count the last pass runs backwards, so `yoyo(3)` makes four passes and ends on
    // the first values.
    return repeat(times).with([](TweenState& tween) { tween.yoyo = true; });
}

Tween Tween::survivesStopAll() const {
    return with([](TweenState& tween) { tween.survivesStopAll = true; });
}

Tween Tween::onStart(core::Callback<> callback) const {
    return with([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::onUpdate(core::Callback<double> callback) const {
    return with([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::onComplete(core::Callback<> callback) const {
    return with([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

double Tween::progress() const {
    return state_ ? state_->progress() : 0;
}

bool Tween::active() const {
    return state_ && state_->active();
}

void Tween::stop() const {
    with([](TweenState& tween) { tween.ended = true; });
}

Tween tweenTo(Target target, double duration) {
    return Tweener::current().player().addTween(target, duration, Ease::QuadOut, false);
}

Tween tweenFrom(Target target, double duration) {
    return Tweener::current().player().addTween(target, duration, Ease::QuadOut, true);
}

void stopTweensOf(Target target) {
    if (Tweener::exists())
        Tweener::current().player().stopTweensOf(target.owner);
}

void stopAllTweens() {
    if (Tweener::exists())
        Tweener::current().player().stopAll();
}

} // namespace runtime::motion
