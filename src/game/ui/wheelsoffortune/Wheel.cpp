/*
 * Spins a disc to a chosen segment and flicks a peg in time with it. `spin` works out the final
 * angle at once, and the tween then calls `onSpinUpdate`, which decides when the peg flicks and
 * passes the progress on to the owner. The peg rattles by elapsed time at first and follows the
 * disc's angle later.
 */
#include "game/ui/wheelsoffortune/Wheel.hpp"

#include "game/utils/Embedded.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui::wheelsoffortune {

namespace {

constexpr double degree = std::numbers::pi / 180;

// Angles in degrees.
constexpr int segmentAngle = 360 / Wheel::totalSegments;
// Half a segment back, which brings the middle of segment 0 under the peg instead of its edge.
constexpr double restAngle = -segmentAngle / 2.0;
constexpr int flickSpacing = segmentAngle / 3;
constexpr double pegRaised = -60;
constexpr double pegRattling = -45;

constexpr int revolutions = 5;
constexpr double spinSeconds = 6;
/// For this share of the spin the wheel is too fast for the peg to fall between two pins.
constexpr double rattlingShare = 0.35;

Ref<Image> addCentred(Sprite& parent, const std::string& fileName, double width) {
    const auto image = parent.add<Image>(make<Texture>(utils::embeddedPicture(fileName), 1, true));
    image->setSmoothing(Smoothing::Trilinear);
    image->alignPivot();
    image->scaleToWidth(width);
    return image;
}

} // namespace

Wheel::Wheel(double size, Callback<double> onProgress)
    : onProgress_(std::move(onProgress)), disc_(addCentred(*this, "wheel.png", size)),
      peg_(addCentred(*this, "peg.png", size * 0.09)) {
    peg_->setY(-std::trunc(size / 2) + 0.15 * peg_->height());
    setTouchable(false);
    resetWheel();
}

void Wheel::resetWheel() {
    tweenTo(disc_, 0.5).rotation(restAngle * degree).survivesStopAll();
}

void Wheel::spin(int targetSegment) {
    // Counted from rest, not from where the wheel is: it may still be on its way there.
    const double overshoot = segmentAngle * random() / 2.1;
    // For segment 3 this is -22.5 + 1800 + 225 = 2002.5 degrees; its middle lies 157.5 degrees
    // into the picture, and the sum of 2160 is six full turns, right under the peg. The overshoot
    // stays below 21.5 degrees for a `random()` of up to 1, less than the 22.5 to the segment's
    // edge.
    const double angle = restAngle + revolutions * 360 + (totalSegments - targetSegment) * segmentAngle + overshoot;
    tweenTo(disc_, spinSeconds)
        .rotation(angle * degree)
        .ease(Ease::CubicOut)
        .onUpdate({this, &Wheel::onSpinUpdate})
        .survivesStopAll();
    tweenTo(peg_, 0.1).rotation(pegRaised * degree);
}

void Wheel::onSpinUpdate(double progress) {
    if (progress < rattlingShare) {
        // Flicks once for each even percentage: progress of 0.121 and 0.128 both give 12, and the
        // second is skipped.
        const int step = static_cast<int>(100 * progress);
        if (step % 2 == 0 && std::exchange(lastStep_, step) != step)
            flickPeg(pegRattling, random() / 6);
    } else {
        // Three pins to a segment. A slow disc stays on one whole degree for several frames, and
        // `lastAngle_` keeps it from flicking in each.
        const int angle = static_cast<int>(disc_->rotation() / degree);
        if (angle % flickSpacing == 0 && std::exchange(lastAngle_, angle) != angle)
            flickPeg(0, 0.1);
    }
    onProgress_(progress);
}

void Wheel::flickPeg(double fromDegrees, double secondsEachWay) {
    // A flick may come before the last one has ended, and two tweens would pull the peg to
    // different angles.
    stopTweensOf(peg_);
    peg_->setRotation(fromDegrees * degree);
    // The way back ends at `fromDegrees`, so the last flick of a slow wheel leaves the peg upright
    // at 0.
    tweenTo(peg_, secondsEachWay).rotation(pegRaised * degree).yoyo();
}

} // namespace game::ui::wheelsoffortune
