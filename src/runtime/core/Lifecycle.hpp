#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/core/Signal.hpp"

namespace runtime::core {

/// The application's life cycle and its frame loop.
class Lifecycle : public Service<Lifecycle> {
public:
    static constexpr double defaultFrameRate = 60;

    Signal<> activated;
    Signal<> deactivated;
    /// The start of each frame, also before the display tree has started; none comes while suspended.
    Signal<> nativeFrame;

    bool suspended() const { return suspended_; }
    void setSuspended(bool suspended) {
        if (std::exchange(suspended_, suspended) != suspended)
            (suspended ? deactivated : activated).emit();
    }

    /// Whether frames reach the display tree and the frame scheduler. Off until the application starts the loop.
    bool frameLoopRunning() const { return frameLoopRunning_; }
    void startFrameLoop() { frameLoopRunning_ = true; }
    void stopFrameLoop() { frameLoopRunning_ = false; }

    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond) { frameRate_ = framesPerSecond; }

    /// Ends the application after this frame.
    void exit() { exiting_ = true; }
    bool exiting() const { return exiting_; }

private:
    double frameRate_ = defaultFrameRate;
    bool suspended_ = false;
    bool frameLoopRunning_ = false;
    bool exiting_ = false;
};

} // namespace runtime::core
