#pragma once

namespace runtime::motion {

/// Something that moves with frame time once it has been added to a `FrameScheduler`.
class Animatable {
public:
    virtual void advanceTime(double seconds) = 0;

protected:
    ~Animatable() = default;
};

} // namespace runtime::motion
