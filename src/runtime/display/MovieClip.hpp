#pragma once

#include "runtime/display/Image.hpp"
#include "runtime/motion/Animatable.hpp"

#include <vector>

namespace runtime::display {

/// An image that runs through textures once it is on a frame scheduler. It starts out playing and looping, and sends
/// `Event::complete` each time that its last frame has run out.
class MovieClip : public Image, public motion::Animatable {
public:
    /// It takes the size of the first frame. Without frames it shows nothing.
    explicit MovieClip(std::vector<core::Ref<render::Texture>> frames, double fps = 12);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    /// Counted from 0, and kept within the frames.
    int currentFrame() const { return static_cast<int>(position_); }
    void setCurrentFrame(int frame);

    double fps() const { return fps_; }
    void setFps(double fps) { fps_ = fps; }
    /// A clip that does not loop pauses on its last frame.
    void setLoop(bool loop) { loop_ = loop; }

    bool isPlaying() const { return playing_; }
    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    /// Pauses and goes back to the first frame.
    void stop();

    void advanceTime(double seconds) override;

private:
    void moveTo(double position);

    std::vector<core::Ref<render::Texture>> frames_;
    double fps_;
    double position_ = 0; // in frames
    bool loop_ = true;
    bool playing_ = true;
};

} // namespace runtime::display
