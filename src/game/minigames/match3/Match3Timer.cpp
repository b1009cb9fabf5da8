/*
 * Builds the bar from overlapping tiles and shifts it left in step with the time left. Nothing
 * runs until `startCountdown` joins the scheduler, which the timer leaves when the time is up.
 */
#include "game/minigames/match3/Match3Timer.hpp"

#include "game/Root.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::minigames::match3 {
namespace {

constexpr double roundSeconds = 60;
constexpr double hurrySeconds = 10;
constexpr double tileOverlap = 2;

} // namespace

Match3Timer::Match3Timer(double width, Callback<> onTimesUp, Callback<> onHurryUp)
    : width_(width), secondsLeft_(roundSeconds), onTimesUp_(std::move(onTimesUp)), onHurryUp_(std::move(onHurryUp)) {
    add<Image>(Root::assets->getTexture("bar1"))->setSize(width, barHeight);
    // Tiles go from right to left, the first with its own texture. The step is at least 1, so the
    // loop ends even with a very narrow tile.
    for (double left = width; left > 0;) {
        const auto tile = add<Image>(Root::assets->getTexture(left == width ? "bar2" : "bar1"));
        tile->scaleToHeight(barHeight);
        left -= std::max(tile->width() - tileOverlap, 1.0);
        tile->setX(left);
    }
}

void Match3Timer::startCountdown() {
    scheduler().add(this);
}

void Match3Timer::advanceTime(double seconds) {
    secondsLeft_ -= seconds;
    // With 30 seconds left the pivot is at half the width, so half the bar has slid out.
    setPivotX(width_ - secondsLeft_ * width_ / roundSeconds);
    if (secondsLeft_ <= 0) {
        scheduler().remove(this);
        onTimesUp_();
    } else if (secondsLeft_ < hurrySeconds) {
        // Taken out before the call, so later frames find it empty.
        std::exchange(onHurryUp_, nullptr)();
    }
}

} // namespace game::minigames::match3
