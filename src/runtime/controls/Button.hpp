#pragma once

#include "runtime/display/Sprite.hpp"

namespace runtime::input {
class TouchEvent;
}

namespace runtime::controls {

/// Follows one touch, and dispatches a bubbling `Event::triggered` when it ends on or near the button. It is reachable
/// however small it is drawn.
class Button : public display::Sprite {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    bool pressed() const { return pressed_; }

protected:
    Button();

    /// Called when `pressed` or `enabled` has changed.
    virtual void showState() = 0;

private:
    void onTouch(input::TouchEvent& event);
    void setPressed(bool pressed);
    void letGo();

    std::optional<int> touchId_;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace runtime::controls
