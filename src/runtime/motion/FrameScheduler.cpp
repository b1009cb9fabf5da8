/*
 * Wraps callbacks, delays and animatables as playbacks, hands them to the player and returns
 * handles to them. An animatable is an every-frame call that is also listed in `members_`, so that
 * it can be found by its address.
 */
#include "runtime/motion/FrameScheduler.hpp"

namespace runtime::motion {
namespace {

class FrameCall : public Playback {
public:
    // The base is initialised first, so the lifetime is read before the callback is moved from.
    explicit FrameCall(core::Callback<double> callback)
        : Playback(callback.lifetime()), callback_(std::move(callback)) {}

    void advance(double seconds) override { callback_(seconds); }

private:
    core::Callback<double> callback_;
};

class DelayedCall : public Playback {
public:
    DelayedCall(double seconds, core::Callback<> callback)
        : Playback(callback.lifetime()), remaining_(seconds), callback_(std::move(callback)) {}

    void advance(double seconds) override {
        remaining_ -= seconds;
        // The tolerance keeps a rounding error from putting the call off by a whole frame.
        if (remaining_ > timeTolerance)
            return;
        // Set first, so that the call already counts as over while its callback runs.
        ended = true;
        callback_();
    }

    double idleTime() const override { return remaining_; }

private:
    double remaining_;
    core::Callback<> callback_;
};

} // namespace

Scheduled Scheduled::survivesStopAll() const {
    if (const auto playback = playback_.lock())
        playback->survivesStopAll = true;
    return *this;
}

Scheduled FrameScheduler::add(const core::Owner* owner, Animatable* animatable) {
    // Entries that were cancelled or whose owner has gone are dropped only here, so until the next
    // `add` the list may hold dead ones.
    std::erase_if(members_, [](const Member& member) { return !member.handle.active(); });
    if (const Member* member = find(animatable))
        return member->handle;
    // The lambda holds a bare pointer and is guarded by the owner's lifetime alone, so the
    // animatable must not go before its owner.
    Scheduled handle = everyFrame({owner, [animatable](double seconds) { animatable->advanceTime(seconds); }});
    members_.push_back({animatable, handle});
    return handle;
}

void FrameScheduler::remove(const Animatable* animatable) {
    // Cancels through a copy of the handle, because `find` gives only const access.
    if (const Member* member = find(animatable))
        Scheduled(member->handle).cancel();
}

bool FrameScheduler::contains(const Animatable* animatable) const {
    return find(animatable) != nullptr;
}

Scheduled FrameScheduler::everyFrame(core::Callback<double> callback) {
    const auto call = std::make_shared<FrameCall>(std::move(callback));
    player_.add(call);
    return Scheduled(call);
}

Scheduled FrameScheduler::delayCall(double seconds, core::Callback<> callback) {
    const auto call = std::make_shared<DelayedCall>(seconds, std::move(callback));
    player_.add(call);
    return Scheduled(call);
}

const FrameScheduler::Member* FrameScheduler::find(const Animatable* animatable) const {
    // The check for activity also keeps a new object from being mistaken for a dead one that had
    // the same address.
    for (const Member& member : members_)
        if (member.animatable == animatable && member.handle.active())
            return &member;
    return nullptr;
}

} // namespace runtime::motion
