/*
 * Counts a round in with one caption that is used twice: "Ready?" appears after 1 second and
 * shrinks to half size, "Go!" after 2 seconds and shrinks to nothing, and the end of that motion
 * finishes the countdown.
 */
#include "game/minigames/match3/Match3CountDown.hpp"

#include "game/minigames/match3/Caption.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::minigames::match3 {
namespace {

constexpr double _timeBetweenCounts = 1;
// Shorter than the second between counts, so the first motion is over before the second takes the
// same caption.
constexpr double shrinkSeconds = 0.95;

} // namespace

Match3CountDown::Match3CountDown() : caption_(makeCaption("", {.size = 80}, {300, 120})) {
    addChild(caption_);
}

void Match3CountDown::startCountdown(Callback<> onFinished) {
    onFinished_ = std::move(onFinished);
    delayCall(_timeBetweenCounts, {this, [this] { show("Ready?", 0.5); }});
    delayCall(2 * _timeBetweenCounts, {this, [this] { show("Go!", 0).onComplete({this, &Match3CountDown::finish}); }});
}

Tween Match3CountDown::show(const std::string& text, double lastScale) {
    caption_->setText(text);
    caption_->setScale(1.5);
    return scheduler().tweenTo(caption_, shrinkSeconds).scale(lastScale).ease(Ease::CubicIn);
}

void Match3CountDown::finish() {
    removeFromParent();
    onFinished_();
}

} // namespace game::minigames::match3
