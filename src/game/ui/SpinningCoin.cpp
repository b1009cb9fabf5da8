/*
 * Plays a coin clip in one of three modes by adding it to the frame scheduler and taking it out
 * again. In intermittent mode `advanceTime` stops the coin at its face, and `awaitNextSpin` sets
 * the delayed call that spins it again.
 */
#include "game/ui/SpinningCoin.hpp"

#include "game/Engine.hpp"
#include "game/ui/CoinLook.hpp"
#include "game/utils/Chance.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::ui {

namespace {

constexpr double framesPerSecond = 35;
/// The frame that shows the coin's face.
constexpr int restFrame = 13;
constexpr double chanceToStop = 0.7;

} // namespace

SpinningCoin::SpinningCoin(const std::string& mode, bool centrePivot)
    : MovieClip(Engine::inst->assets->getTextures(CoinLook::current().frames), framesPerSecond) {
    if (centrePivot)
        alignPivot();
    setMode(mode);
}

void SpinningCoin::setMode(const std::string& mode) {
    mode_ = mode;
    // A spin still pending from the old mode would set a resting coin going.
    nextSpin_.cancel();
    // Any string but these two leaves the coin at rest.
    if (mode_ == MODE_SPINNING)
        spin();
    else if (mode_ == MODE_INTERMITTENT)
        awaitNextSpin();
    else
        rest();
}

void SpinningCoin::gotoRandomFrame() {
    setCurrentFrame(randomBelow(numFrames()));
}

void SpinningCoin::advanceTime(double seconds) {
    MovieClip::advanceTime(seconds);
    // The chance is drawn on each call that finds the face showing; otherwise the coin turns on.
    if (mode_ == MODE_INTERMITTENT && currentFrame() == restFrame && random() < chanceToStop)
        awaitNextSpin();
}

void SpinningCoin::rest() {
    scheduler().remove(this);
    setCurrentFrame(restFrame);
}

void SpinningCoin::spin() {
    play();
    scheduler().add(this);
}

void SpinningCoin::awaitNextSpin() {
    rest();
    nextSpin_ = delayCall(randomBetween(1, 4), {this, [this] {
                                                    // Starting one frame past the face keeps
                                                    // `advanceTime` from stopping the coin at once.
                                                    setCurrentFrame(restFrame + 1);
                                                    spin();
                                                }});
}

} // namespace game::ui
