/*
 * Runs a brightness value from its peak down to 0 with a tween, and rebuilds the node's colour
 * matrix at each step. Once the tween lets go of the effect, the destructor clears any brightness
 * that is left.
 */
#include "game/ui/FlashFX.hpp"

#include "runtime/display/ColorMatrixFilter.hpp"
#include "runtime/display/Node.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {

void FlashFX::play(Node* mc, double duration, double brightnessLevel, Callback<> onFinished, double hueShift,
                   double satShift) {
    const auto flash = make<FlashFX>(mc, hueShift, satShift);
    // No one else holds the effect, so its tween does, and lets go when it ends or is stopped.
    const Callback<> finish{flash.get(), [flash, onFinished = std::move(onFinished)] {
                                stopTweensOf(flash->mc_.get());
                                onFinished();
                            }};
    tweenFrom(flash, duration)
        .value(brightnessLevel, 0, {flash.get(), &FlashFX::setBrightness})
        .ease(Ease::QuintOut)
        .onComplete(finish);
}

FlashFX::FlashFX(Node* mc, double hueShift, double satShift)
    : mc_(mc), hueShift_(hueShift), satShift_(satShift), filter_(make<ColorMatrixFilter>()) {}

FlashFX::~FlashFX() {
    // A full run ends at 0 and skips this. If another filter has replaced this one, such as that
    // of a newer flash, it is left alone.
    if (_brightness != 0 && mc_ && mc_->filter() == filter_)
        setBrightness(0);
}

void FlashFX::setBrightness(double brightness) {
    _brightness = brightness;
    // Each step starts from a neutral matrix, or its shifts would add to those of the step before.
    filter_->reset();
    if (hueShift_ != 0)
        filter_->adjustHue(hueShift_);
    if (satShift_ != 0)
        filter_->adjustSaturation(satShift_);
    filter_->adjustBrightness(brightness);
    if (mc_)
        mc_->setFilter(filter_);
}

} // namespace game::ui
