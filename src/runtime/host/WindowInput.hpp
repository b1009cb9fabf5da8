#pragma once

#include "runtime/core/Geometry.hpp"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace runtime::host {

/// Hands the window's mouse, fingers, keys and sensor to the application. The mouse is a finger, Ctrl adds a second
/// one opposite it for a pinch, and the arrow keys tilt a device that has no sensor.
class WindowInput {
public:
    WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;
    ~WindowInput();

    /// Where the stage lies in a window of that size, in the units of mouse positions.
    void setLayout(core::Point windowSize, core::Rect stageArea);

    void handle(const SDL_Event& event);
    /// Once a frame.
    void update(double seconds);

private:
    core::Point onStage(core::Point inWindow) const;
    void pressMouse(core::Point position);
    void moveMouse(core::Point position);
    void handleFinger(const SDL_TouchFingerEvent& event);
    static void pressKey(const SDL_KeyboardEvent& event);
    void tiltWithArrows(double seconds);

    core::Point windowSize_;
    core::Rect stageArea_;
    core::Point mouse_;
    bool mouseDown_ = false;
    /// Midway between the two fingers of a Ctrl drag.
    core::Point pinchCentre_;
    core::Point tilt_;
    bool hasSensor_ = false;
};

} // namespace runtime::host
