#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/motion/Animatable.hpp"
#include "runtime/motion/Player.hpp"

namespace runtime::motion {

/// The handle of a delayed call or an animatable.
class Scheduled : public core::Handle {
public:
    Scheduled() = default;
    explicit Scheduled(const std::shared_ptr<Playback>& playback) : Handle(playback), playback_(playback) {}

    /// Is passed over by `FrameScheduler::purge`.
    Scheduled survivesStopAll() const;

private:
    std::weak_ptr<Playback> playback_;
};

/// Runs animatables, delayed calls and tweens on frame time, which stands while the application is suspended.
/// `scheduler()` is the application's. A widget may hold another, and add it to that one or advance it itself.
class FrameScheduler : public core::Owner, public Animatable {
public:
    virtual ~FrameScheduler() = default;

    /// Advances something that is both an `Animatable` and an owner. Adding it again changes nothing.
    template <class Pointer>
    Scheduled add(const Pointer& animatable) {
        return add(&*animatable, &*animatable);
    }
    Scheduled add(const core::Owner* owner, Animatable* animatable);
    void remove(const Animatable* animatable);
    bool contains(const Animatable* animatable) const;

    /// Calls back on every frame with the frame's seconds.
    Scheduled everyFrame(core::Callback<double> callback);
    Scheduled delayCall(double seconds, core::Callback<> callback);

    /// As the free functions of the same names, but linear by default and stopped only through this scheduler.
    Tween tweenTo(Target target, double seconds) { return player_.addTween(target, seconds, Ease::Linear, false); }
    Tween tweenFrom(Target target, double seconds) { return player_.addTween(target, seconds, Ease::Linear, true); }
    void stopTweensOf(Target target) { player_.stopTweensOf(target.owner); }

    /// Drops everything, except what `survivesStopAll`.
    void purge() { player_.stopAll(); }

    void advanceTime(double seconds) override { player_.advance(seconds, 1); }

    int count() const { return player_.count(); }
    /// Seconds until a frame is needed: 0 while anything moves, and none when nothing is waiting.
    std::optional<double> nextDue() const { return player_.nextDue(); }

private:
    struct Member {
        const Animatable* animatable;
        Scheduled handle;
    };

    const Member* find(const Animatable* animatable) const;

    Player player_;
    std::vector<Member> members_;
};

/// The frame scheduler that the host advances.
class MainScheduler : public FrameScheduler, public core::Service<MainScheduler> {};

inline FrameScheduler& scheduler() {
    return MainScheduler::current();
}

/// Calls back after that much frame time on the application's scheduler.
inline Scheduled delayCall(double seconds, core::Callback<> callback) {
    return scheduler().delayCall(seconds, std::move(callback));
}

} // namespace runtime::motion
