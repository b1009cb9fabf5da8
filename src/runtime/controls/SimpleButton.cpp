/*
 * Shows a button's state through a single image, choosing its texture, scale and opacity afresh
 * whenever the state or a texture changes.
 */
#include "runtime/controls/SimpleButton.hpp"

namespace runtime::controls {

namespace {

constexpr double scaleWhenDown = 0.9;
constexpr double alphaWhenDisabled = 0.5;

} // namespace

SimpleButton::SimpleButton(render::Texture* upState, render::Texture* downState)
    : upState_(upState), downState_(downState), picture_(add<display::Image>(upState)) {
    picture_->alignPivot();
    // Placing the picture at its own pivot leaves it where it was at full size, and makes it
    // shrink about that pivot when pressed.
    picture_->setPosition(picture_->pivot());
}

void SimpleButton::setUpState(render::Texture* texture) {
    upState_ = texture;
    showState();
}

void SimpleButton::setDownState(render::Texture* texture) {
    downState_ = texture;
    showState();
}

void SimpleButton::showState() {
    picture_->setTexture(pressed() && downState_ ? downState_ : upState_);
    // Shrinking only stands in for a missing down texture.
    picture_->setScale(pressed() && !downState_ ? scaleWhenDown : 1);
    picture_->setAlpha(enabled() ? 1 : alphaWhenDisabled);
}

} // namespace runtime::controls
