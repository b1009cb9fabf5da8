#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/motion/Ease.hpp"

#include <memory>

namespace runtime::display {
class Node;
}

namespace runtime::motion {

class TweenState;

/// What a tween moves and belongs to: a node, or for `Tween::value` any other owner. It may be null.
struct Target {
    template <class Pointer>
    requires std::convertible_to<const Pointer&, const core::Owner*> Target(const Pointer& pointer) : owner(pointer) {
        if constexpr (std::convertible_to<const Pointer&, display::Node*>)
            node = pointer;
    }

    const core::Owner* owner;
    display::Node* node = nullptr;
};

/// Describes and controls a tween that is already running, and ends with its target:
///
///     tweenTo(panel, 0.7).alpha(0).ease(Ease::QuintOut).onComplete({this, &Dialog::remove});
///
/// Copies refer to the same tween, dropping them changes nothing, and an empty one ignores every call.
///
/// When its delay is over, a tween takes its properties away from the tweens that are moving them. One that is left
/// with none is superseded and ends without `onComplete`.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween x(double value) const;
    Tween y(double value) const;
    Tween position(double xValue, double yValue) const { return x(xValue).y(yValue); }
    Tween scaleX(double value) const;
    Tween scaleY(double value) const;
    Tween scale(double value) const { return scaleX(value).scaleY(value); }
    Tween width(double value) const;
    Tween height(double value) const;
    Tween pivotX(double value) const;
    Tween pivotY(double value) const;
    /// Takes the long way if asked to: 10 pi is five whole turns.
    Tween rotation(double radians) const;
    Tween alpha(double value) const;
    /// As `alpha`, and the node is invisible exactly while its alpha is 0.
    Tween autoAlpha(double value) const;

    /// These three move a `Sprite3D` and leave any other node alone.
    Tween z(double value) const;
    Tween rotationX(double radians) const;
    Tween rotationY(double radians) const;

    /// Moves a number that lives as long as the target, usually a member of it.
    Tween value(double& number, double value) const;
    /// Hands `apply` the numbers from `first` to `last`; a from-tween hands it `first` at once.
    Tween value(double first, double last, core::Callback<double> apply) const;

    Tween ease(Ease ease) const;
    Tween delay(double time) const;
    /// Counts the duration and the delay in frames.
    Tween inFrames() const;
    /// Plays `times` more passes after the first, or `forever`.
    Tween repeat(int times) const;
    /// As `repeat`, with every second pass backwards: `yoyo()` goes there and back.
    Tween yoyo(int times = 1) const;
    /// Is passed over by `stopAllTweens` and `FrameScheduler::purge`.
    Tween survivesStopAll() const;

    Tween onStart(core::Callback<> callback) const;
    /// Runs after every step, with `progress()`.
    Tween onUpdate(core::Callback<double> callback) const;
    Tween onComplete(core::Callback<> callback) const;

    /// The share of the current pass's time that has gone, not eased.
    double progress() const;
    /// Whether it is waiting or playing.
    bool active() const;
    /// Leaves the properties where they are and calls nothing.
    void stop() const;

private:
    friend class Timeline;

    template <class Change>
    Tween with(Change change) const {
        if (state_)
            change(*state_);
        return *this;
    }

    std::shared_ptr<TweenState> state_;
};

/// Moves properties from where they are when the delay is over to the given values. Quadratic ease-out by default.
Tween tweenTo(Target target, double duration);
/// Shows the given values at once and moves the properties back to where they were.
Tween tweenFrom(Target target, double duration);

/// Stops the tweens of `tweenTo` and `tweenFrom` on that target, except those that a timeline holds.
void stopTweensOf(Target target);
/// Stops every tween of `tweenTo` and `tweenFrom` and pauses every timeline, except what `survivesStopAll`.
void stopAllTweens();

} // namespace runtime::motion
