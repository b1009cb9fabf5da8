/*
 * Turns touches into a pressed state and a trigger. `touchId_` names the one touch being followed,
 * from its beginning until `letGo`, which also runs when the button leaves the stage or its
 * enabled state changes.
 */
#include "runtime/controls/Button.hpp"

#include "runtime/display/Stage.hpp"
#include "runtime/input/TouchEvent.hpp"

namespace runtime::controls {

namespace {

/// How far a finger may slip off the button and still press it, as a share of the stage's width.
constexpr double slipShare = 0.04;

} // namespace

Button::Button() {
    setTouchGroup(true);
    setReachable(true);
    input::listenForTouches(this, {this, &Button::onTouch});
    on(display::Event::removedFromStage, {this, &Button::letGo});
}

void Button::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled)
        return;
    letGo();
    showState();
}

void Button::onTouch(input::TouchEvent& event) {
    const input::Touch& touch = event.changed();
    if (enabled_ && !touchId_ && touch.phase == input::TouchPhase::Began)
        touchId_ = touch.id;
    // An empty `touchId_` equals no id, so this also drops touches that began elsewhere or while
    // the button was disabled.
    if (touchId_ != touch.id || touch.phase == input::TouchPhase::Hover || !stage())
        return;

    // On a stage 1000 wide, the finger may stray 40 beyond the touch area.
    const double slip = stage()->stageWidth() * slipShare;
    const bool pressing = !touch.claimed && touchArea().inflated(slip, slip).contains(touch.position);
    if (!touch.finished())
        return setPressed(pressing);

    // Released before dispatching, so listeners find the button already up and free for another
    // touch.
    letGo();
    if (pressing && touch.phase == input::TouchPhase::Ended)
        dispatchEventWith(display::Event::triggered, true);
}

void Button::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed)
        showState();
}

void Button::letGo() {
    touchId_.reset();
    setPressed(false);
}

} // namespace runtime::controls
