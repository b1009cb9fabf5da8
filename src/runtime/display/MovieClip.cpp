/*
 * Turns elapsed time into a fractional position in frames, whose whole part picks the texture to
 * show.
 */
#include "runtime/display/MovieClip.hpp"

#include <algorithm>

namespace runtime::display {

MovieClip::MovieClip(std::vector<core::Ref<render::Texture>> frames, double fps)
    : frames_(std::move(frames)), fps_(fps) {
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (!frames_.empty())
        moveTo(std::clamp(frame, 0, numFrames() - 1));
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    const double step = seconds * fps_;
    // Written this way round, the test also turns away a step that is not a number.
    if (!playing_ || frames_.empty() || !(step > 0))
        return;
    const double next = position_ + step;
    if (next < numFrames())
        return moveTo(next);

    // State and position are settled before the event, so a listener's `play` or `stop` lasts.
    // With 10 looping frames, 10.5 wraps to 0.5; a step over several rounds still sends one event.
    playing_ = loop_;
    moveTo(loop_ ? std::fmod(next, numFrames()) : numFrames() - 1);
    dispatchEventWith(Event::complete);
}

void MovieClip::moveTo(double position) {
    position_ = position;
    setTexture(frames_[currentFrame()]);
}

} // namespace runtime::display
