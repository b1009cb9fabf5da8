/*
 * Holds playbacks in the order they joined and hands them the time that has passed. Stopping one
 * only changes its flags; the entry stays until the next `advance` sweeps the list, so the other
 * methods test `playing` before they count or touch it. The `listed_` mark keeps a playback from
 * being entered twice.
 */
#include "runtime/motion/Player.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/core/Errors.hpp"
#include "runtime/motion/TweenState.hpp"

#include <algorithm>

namespace runtime::motion {

Player::~Player() {
    // Handles can outlive the player, and a tween's state holds a reference to it, so what still
    // plays is ended here.
    for (const auto& playback : playbacks_)
        playback->ended = playback->ended || playback->playing();
}

void Player::add(std::shared_ptr<Playback> playback) {
    if (std::exchange(playback->listed_, true))
        return;
    if (core::Clock::exists())
        playback->joinedAt_ = core::Clock::current().elapsed();
    playbacks_.push_back(std::move(playback));
}

Tween Player::addTween(Target target, double duration, Ease ease, bool from) {
    if (!target.owner)
        return {};
    const auto tween = std::make_shared<TweenState>(*this, target, duration, from);
    tween->ease = ease;
    add(tween);
    return Tween(tween);
}

void Player::advance(double seconds, int frames) {
    std::erase_if(playbacks_, [](const auto& playback) { return !(playback->listed_ = playback->playing()); });
    // Callbacks may add to the list while it is being walked, hence the copy. What they add gets
    // its first step in the next call.
    const auto playbacks = playbacks_;
    for (const auto& playback : playbacks) {
        double time = seconds;
        if (const auto joinedAt = std::exchange(playback->joinedAt_, std::nullopt)) {
            // When a step of 2 s follows a sleep, a playback added 0.01 s ago gets 0.01. If no
            // time has gone, it waits for the next call, which is not capped.
            time = std::min(time, core::Clock::current().elapsed() - *joinedAt);
            if (time <= 0)
                continue;
        }
        if (playback->playing() && (frames > 0 || !playback->countsFrames))
            core::guarded([&] { playback->advance(playback->countsFrames ? frames : time); });
    }
}

void Player::stopTweensOf(const core::Owner* target) {
    for (const auto& playback : playbacks_)
        if (target && target->owns(playback->owner) && playback->playing() && dynamic_cast<TweenState*>(playback.get()))
            playback->ended = true;
}

void Player::stopAll() {
    for (const auto& playback : playbacks_)
        if (playback->playing() && !playback->survivesStopAll)
            playback->interrupt();
}

void Player::makeWayFor(const TweenState& tween) {
    for (const auto& playback : playbacks_) {
        if (playback.get() == &tween || !tween.target.owner->owns(playback->owner) || !playback->playing())
            continue;
        // A timeline fails this cast, so the tweens it holds keep their properties.
        if (auto* other = dynamic_cast<TweenState*>(playback.get()))
            other->yieldTo(tween);
    }
}

const TweenState* Player::entranceOf(const core::Owner* target, const void* property) const {
    for (const auto& playback : playbacks_)
        if (const TweenState* tween = playback->playing() ? playback->entranceOf(target, property) : nullptr)
            return tween;
    return nullptr;
}

int Player::count() const {
    return static_cast<int>(
        std::ranges::count_if(playbacks_, [](const auto& playback) { return playback->playing(); }));
}

std::optional<double> Player::nextDue() const {
    std::optional<double> soonest;
    for (const auto& playback : playbacks_) {
        if (!playback->playing())
            continue;
        // A delay of 2 of which 0.5 has gone gives 1.5. A delay in frames says nothing about
        // seconds, so it counts as 0.
        const double idle = playback->countsFrames ? 0 : std::max(0.0, playback->idleTime());
        soonest = std::min(idle, soonest.value_or(idle));
    }
    return soonest;
}

} // namespace runtime::motion
