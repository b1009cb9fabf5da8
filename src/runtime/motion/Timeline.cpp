/*
 * Plays a group of tweens along one shared time line. The player steps only the timeline; this
 * turns each step into a new position and has the members show their own local moment, so their
 * delays play no part. On reaching the end it was heading for, it pauses itself, drops out of the
 * player's list at the next sweep, and is entered again by `play` or `reverse`.
 */
#include "runtime/motion/Timeline.hpp"

#include "runtime/core/Errors.hpp"
#include "runtime/motion/TweenState.hpp"
#include "runtime/motion/Tweener.hpp"

#include <algorithm>

namespace runtime::motion {

/// The workings of a `Timeline`.
class TimelineState : public Playback {
public:
    using Playback::Playback;

    void add(std::shared_ptr<TweenState> tween, double start) {
        // From here on the tween's `playing` is false, so the player lets go of it and only `seek`
        // moves it.
        tween->inTimeline = true;
        // Three tweens of 20 frames at 0, 5 and 10 give 30. The length is read now, so repeats set
        // on the tween later do not extend the timeline.
        duration = std::max(duration, start + tween->totalDuration());
        members_.push_back({std::move(tween), start});
        arrived_ = false;
    }

    /// Returns false if it has already played to that end.
    bool head(bool backwards) {
        // Turning round makes the other end the goal, so an earlier arrival no longer counts.
        // Without a turn, a second `play` at the end stays paused and does not complete again.
        if (std::exchange(reversed, backwards) != backwards)
            arrived_ = false;
        paused = arrived_;
        return !arrived_;
    }

    /// Shows the members that the way from the present moment to `time` touches, the last to be passed last.
    void seek(double time) {
        time = std::clamp(time, 0.0, duration);
        const double previous = std::exchange(time_, time);
        arrived_ = false;
        // The callbacks of a member may add further members, so the loop walks a copy. Members go
        // in the order of adding, or the reverse of it on the way back.
        auto members = members_;
        if (time < previous)
            std::ranges::reverse(members);
        for (const auto& [tween, start] : members) {
            // A step from 4 to 12 touches a member that spans 5 to 10, though it lies wholly
            // inside: it is shown at 7 and so reaches its end. The next step, from 12, leaves it
            // alone. Going back from 6 to 3 shows it at -2, which counts as its start.
            const bool touched =
                std::max(time, previous) >= start && std::min(time, previous) <= start + tween->totalDuration();
            if (touched && active() && tween->active())
                core::guarded([&tween = tween, local = time - start] { tween->show(local); });
        }
    }

    void advance(double time) override {
        seek(reversed ? time_ - time : time_ + time);
        // Asked again after `seek`, because a member's callback may have paused or stopped the
        // timeline.
        if (playing() && (reversed ? time_ : duration - time_) <= timeTolerance) {
            // Set before the callback runs, so that a `reverse` or `play` called in it has the
            // last word.
            arrived_ = paused = true;
            (reversed ? onReverseComplete : onComplete)();
        }
    }

    bool playing() const override { return active() && !paused; }
    void interrupt() override { paused = true; }

    // The player knows only the timeline, so a from-tween inside it is found through here.
    const TweenState* entranceOf(const core::Owner* target, const void* property) const override {
        for (const Member& member : members_)
            if (const TweenState* tween = member.tween->entranceOf(target, property))
                return tween;
        return nullptr;
    }

    double duration = 0;
    bool paused = false;
    bool reversed = false;
    core::Callback<> onComplete;
    core::Callback<> onReverseComplete;

private:
    struct Member {
        std::shared_ptr<TweenState> tween;
        double start;
    };

    std::vector<Member> members_;
    double time_ = 0;
    bool arrived_ = false;
};

Timeline Timeline::inFrames(const core::Owner* owner) {
    return start(owner, true);
}

Timeline Timeline::inSeconds(const core::Owner* owner) {
    return start(owner, false);
}

Timeline Timeline::start(const core::Owner* owner, bool countsFrames) {
    Timeline timeline;
    timeline.state_ = std::make_shared<TimelineState>(owner->lifetime());
    timeline.state_->countsFrames = countsFrames;
    // Add members before the first step: an empty timeline has a duration of 0 and arrives at
    // once, and adding to it afterwards does not resume it.
    timeline.play();
    return timeline;
}

Timeline Timeline::add(const Tween& tween, double time) const {
    if (state_ && tween.active())
        state_->add(tween.state_, time);
    return *this;
}

Timeline Timeline::append(const Tween& tween) const {
    return add(tween, duration());
}

Timeline Timeline::stagger(const std::vector<Tween>& tweens, double interval) const {
    for (std::size_t i = 0; i < tweens.size(); ++i)
        add(tweens[i], static_cast<double>(i) * interval);
    return *this;
}

Timeline Timeline::onComplete(core::Callback<> callback) const {
    if (state_)
        state_->onComplete = std::move(callback);
    return *this;
}

Timeline Timeline::onReverseComplete(core::Callback<> callback) const {
    if (state_)
        state_->onReverseComplete = std::move(callback);
    return *this;
}

Timeline Timeline::survivesStopAll() const {
    if (state_)
        state_->survivesStopAll = true;
    return *this;
}

void Timeline::play() const {
    if (state_ && state_->head(false))
        Tweener::current().player().add(state_);
}

void Timeline::reverse() const {
    if (state_ && state_->head(true))
        Tweener::current().player().add(state_);
}

void Timeline::pause() const {
    if (state_)
        state_->paused = true;
}

void Timeline::seek(double time) const {
    // The copy keeps the state alive if a callback drops the last handle to it.
    if (const auto state = state_)
        state->seek(time);
}

void Timeline::stop() const {
    if (state_)
        state_->ended = true;
}

bool Timeline::playing() const {
    return state_ && state_->playing();
}

bool Timeline::reversed() const {
    return state_ && state_->reversed;
}

double Timeline::duration() const {
    return state_ ? state_->duration : 0;
}

} // namespace runtime::motion
