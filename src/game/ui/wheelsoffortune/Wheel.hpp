#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui::wheelsoffortune {

/// The wheel of fortune, centred on its origin, and the peg that flicks at its top. The segments run clockwise from the
/// top of the picture.
class Wheel : public Sprite {
public:
    static constexpr int totalSegments = 8;

    /// `onProgress` gets the share of a spin's time that has passed, and last of all exactly 1.
    Wheel(double size, Callback<double> onProgress);

    void spin(int targetSegment);
    /// Turns back to where the first segment is under the peg.
    void resetWheel();

private:
    void onSpinUpdate(double progress);
    void flickPeg(double fromDegrees, double secondsEachWay);

    Callback<double> onProgress_;
    Ref<Image> disc_;
    Ref<Image> peg_;
    /// The percentage of the spin, and the wheel's angle in degrees, at which the peg last flicked.
    int lastStep_ = -1;
    int lastAngle_ = -1;
};

} // namespace game::ui::wheelsoffortune
