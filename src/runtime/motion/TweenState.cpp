/*
 * Computes what a tween shows at a given moment and settles which tween owns a property. Time
 * comes in through `advance`, which waits out the delay, or straight into `show` from a timeline.
 * The first `show` claims the properties and fixes the starting values; every later one writes all
 * tracks from the same progress, then reports it.
 */
#include "runtime/motion/TweenState.hpp"

#include "runtime/motion/Player.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime::motion {

TweenState::TweenState(Player& player, Target target, double duration, bool from)
    : Playback(target.owner->lifetime()), target(target), player_(player), duration_(duration > 0 ? duration : 0),
      from_(from) {}

void TweenState::addProperty(Track track, double value) {
    if (!active())
        return;
    if (from_) {
        // Under another from-tween the property shows that tween's start, not the place where it belongs.
        const TweenState* earlier = player_.entranceOf(target.owner, track.property);
        track.first = value;
        // If alpha rests at 1 and a from-tween has just set it to 0, a second from-tween takes
        // over 1 as its goal, not the 0 it would read.
        track.last = earlier ? earlier->find(track.property)->last : track.read();
    } else {
        track.last = value;
    }
    addRange(track);
}

void TweenState::addRange(const Track& track) {
    tracks_.push_back(track);
    if (from_)
        track.write(track.first);
}

void TweenState::advance(double time) {
    elapsed_ += time;
    // Time beyond the delay is kept: with a delay of 0.5, a step from 0.4 to 0.6 shows 0.1.
    if (elapsed_ >= delay - timeTolerance)
        show(elapsed_ - delay);
}

void TweenState::show(double time) {
    if (!begun_)
        begin();
    const bool complete = time >= totalDuration() - timeTolerance;
    // The end is set outright, since at a time of exactly one duration `progressAt` would wrap
    // round to 0.
    progress_ = complete ? (yoyo && repeats % 2 == 1 ? 0 : 1) : progressAt(time);

    const double share = eased(ease, progress_);
    for (std::size_t i = 0; i < tracks_.size() && active(); ++i)
        tracks_[i].write(std::lerp(tracks_[i].first, tracks_[i].last, share));
    if (active())
        onUpdate(progress_);

    // Completes only on arrival. A timeline that moves back clears the mark, so coming forward
    // again completes again.
    if (!std::exchange(complete_, complete) && complete && active()) {
        ended = !inTimeline;
        onComplete();
    }
}

void TweenState::begin() {
    begun_ = true;
    player_.makeWayFor(*this);
    // Read now and not when described, so movement during the delay is taken into account.
    for (Track& track : tracks_)
        if (!from_ && track.read)
            track.first = track.read();
    onStart();
}

double TweenState::progressAt(double time) const {
    if (time <= 0 || duration_ == 0)
        return 0;
    double pass = 0;
    const double progress = std::modf(time / duration_, &pass);
    // With a duration of 2, a time of 2.5 is a quarter into pass 1, which a yoyo runs backwards:
    // 0.75.
    return yoyo && std::fmod(pass, 2) == 1 ? 1 - progress : progress;
}

double TweenState::totalDuration() const {
    return repeats < 0 ? std::numeric_limits<double>::infinity() : duration_ * (repeats + 1);
}

void TweenState::yieldTo(const TweenState& other) {
    // A tween still waiting keeps its tracks; it makes its own claim when it begins.
    if (!begun_)
        return;
    const auto lost = std::erase_if(tracks_, [&](const Track& track) { return other.find(track.property); });
    // A tween that never had tracks, only callbacks, loses none and goes on.
    if (lost > 0 && tracks_.empty())
        ended = true;
}

const TweenState* TweenState::entranceOf(const core::Owner* whose, const void* property) const {
    return from_ && !complete_ && active() && whose == target.owner && find(property) ? this : nullptr;
}

const TweenState::Track* TweenState::find(const void* property) const {
    const auto found = std::ranges::find(tracks_, property, &Track::property);
    return property && found != tracks_.end() ? &*found : nullptr;
}

} // namespace runtime::motion
