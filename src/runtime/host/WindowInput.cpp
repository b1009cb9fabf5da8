/*
 * Translates SDL's events into the touches, keys, text and tilt that the application knows.
 * WindowHost must set the layout before it passes events on, because positions are converted from
 * the window to the stage with it. The mouse acts as one finger, and with Ctrl held as two. Once
 * per advance, update matches SDL's text input to the keyboard's state and, without a sensor, lets
 * the arrow keys tilt the device.
 */
#include "runtime/host/WindowInput.hpp"

#include "runtime/core/Capabilities.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Accelerometer.hpp"
#include "runtime/input/Keyboard.hpp"
#include "runtime/input/TouchProcessor.hpp"

#include <SDL.h>

namespace runtime::host {
namespace {

// Touches share one range of ids: 0 for the mouse, 1 for its mirrored partner, and 2 upwards for
// fingers on a screen.
enum TouchId { mouseFinger, pinchFinger, firstRealFinger };

/// How far the arrow keys tilt, in multiples of gravity, and how quickly the device follows them.
constexpr double fullTilt = 0.5;
// The remaining distance shrinks by e^(-6t): about 55% is left after 0.1 seconds and 5% after half
// a second.
constexpr double tiltRate = 6;
/// How far apart a Ctrl drag's fingers start, as a part of the stage's width.
constexpr double pinchSpan = 0.4;

constexpr std::pair<SDL_Keycode, std::uint32_t> keyCodes[] = {
    {SDLK_ESCAPE, input::key::back},
    {SDLK_AC_BACK, input::key::back},
    {SDLK_TAB, input::key::tab},
    {SDLK_BACKSPACE, input::key::backspace},
    {SDLK_RETURN, input::key::enter},
    {SDLK_KP_ENTER, input::key::enter},
    {SDLK_HOME, input::key::home},
    {SDLK_END, input::key::end},
    {SDLK_LEFT, input::key::left},
    {SDLK_RIGHT, input::key::right},
    {SDLK_UP, input::key::up},
    {SDLK_DOWN, input::key::down},
    {SDLK_DELETE, input::key::forwardDelete},
};

input::TouchProcessor& touches() {
    return input::TouchProcessor::current();
}

// On success the sensor subsystem stays running and the destructor shuts it down. Otherwise it is
// shut down here, and the arrow keys take over.
bool openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        for (int index = 0; index < SDL_NumSensors(); ++index)
            if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index))
                return true;
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    return false;
}

void paste() {
    // SDL hands over memory that must go back through SDL_free, which the pointer does even if a
    // listener throws.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    input::Keyboard::current().textTyped.emit(text.get());
}

} // namespace

WindowInput::WindowInput() : hasSensor_(openAccelerometer()) {
    // SDL can make mouse events out of touches and the reverse. Both are off, or one press could
    // arrive twice, as the mouse and as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

WindowInput::~WindowInput() {
    if (hasSensor_)
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void WindowInput::setLayout(core::Point windowSize, core::Rect stageArea) {
    windowSize_ = windowSize;
    stageArea_ = stageArea;
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pressMouse(onStage({1.0 * event.button.x, 1.0 * event.button.y}));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only if the press was seen here, so a stray one lifts nothing.
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(mouseDown_, false)) {
            touches().up(pinchFinger);
            touches().up(mouseFinger);
        }
        break;
    case SDL_MOUSEMOTION:
        moveMouse(onStage({1.0 * event.motion.x, 1.0 * event.motion.y}));
        break;
    case SDL_MOUSEWHEEL:
        touches().wheel(mouse_, event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
        pressKey(event.key);
        break;
    case SDL_TEXTINPUT:
        input::Keyboard::current().textTyped.emit(event.text.text);
        break;
    case SDL_SENSORUPDATE:
        // SDL reports metres per second squared. Dividing gives multiples of gravity, about 1 in
        // total for a device at rest.
        input::Accelerometer::current().feed({event.sensor.data[0] / SDL_STANDARD_GRAVITY,
                                              event.sensor.data[1] / SDL_STANDARD_GRAVITY,
                                              event.sensor.data[2] / SDL_STANDARD_GRAVITY});
        break;
    default:
        break;
    }
}

// SDL's text input is switched only when it differs from what the keyboard wants, so the repeated
// calls do not restart it.
void WindowInput::update(double seconds) {
    const bool typing = input::Keyboard::current().textInputActive();
    if (typing && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!typing && SDL_IsTextInputActive())
        SDL_StopTextInput();
    // While text is being typed, the arrow keys belong to the text and must not tilt.
    if (!hasSensor_ && !typing)
        tiltWithArrows(seconds);
}

// The area has the stage's shape, so one scale serves both axes. With a stage 480 wide shown 360
// wide at x 220, the window's (400, 300) becomes (240, 400). A point beside the area comes out
// negative or beyond the stage's size.
core::Point WindowInput::onStage(core::Point inWindow) const {
    const double scale = display::Stage::current().stageWidth() / stageArea_.width;
    return (inWindow - core::Point{stageArea_.x, stageArea_.y}) * scale;
}

void WindowInput::pressMouse(core::Point position) {
    mouse_ = position;
    mouseDown_ = true;
    touches().down(mouseFinger, position);
    if ((SDL_GetModState() & KMOD_CTRL) == 0)
        return;
    const double width = display::Stage::current().stageWidth();
    // The second finger goes towards the middle, so that it lands on the stage. On a stage 1000
    // wide, a press at x 300 puts the centre at 500 and the second finger at 700, which is 0.4 of
    // the width away.
    const double inwards = position.x < width / 2 ? 1 : -1;
    pinchCentre_ = position + core::Point{inwards * width * pinchSpan / 2, 0};
    touches().down(pinchFinger, pinchCentre_ * 2 - position);
}

// During a drag the centre stays put and the second finger mirrors the first. With the centre at
// 500, moving from 300 to 400 brings the other from 700 to 600, a pinch. Without a button down,
// only a desktop is told where the pointer hovers.
void WindowInput::moveMouse(core::Point position) {
    mouse_ = position;
    if (mouseDown_) {
        touches().move(mouseFinger, position);
        touches().move(pinchFinger, pinchCentre_ * 2 - position);
    } else if (core::Capabilities::current().system == core::Capabilities::System::Desktop) {
        touches().hover(position);
    }
}

void WindowInput::handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // a touchpad, which moves the mouse
    // The mask keeps 24 bits, so the sum fits an int and cannot meet the ids of the mouse's two
    // fingers. Down, motion and up of one finger give the same id.
    const int id = firstRealFinger + static_cast<int>(event.fingerId & 0xFFFFFF);
    // SDL gives finger positions as parts of the window from 0 to 1, so they are scaled to window
    // units first.
    const core::Point position = onStage({event.x * windowSize_.x, event.y * windowSize_.y});
    if (event.type == SDL_FINGERDOWN)
        touches().down(id, position);
    else if (event.type == SDL_FINGERMOTION)
        touches().move(id, position);
    else
        touches().up(id);
}

void WindowInput::pressKey(const SDL_KeyboardEvent& event) {
    input::Keyboard& keyboard = input::Keyboard::current();
    const SDL_Keycode key = event.keysym.sym;
    // A held key repeats only while text is typed, as for deleting several characters; otherwise
    // it counts as one press.
    if (event.repeat != 0 && !keyboard.textInputActive())
        return;
    const auto held = [&event](SDL_Keymod modifier) { return (event.keysym.mod & modifier) != 0; };
    if (key == SDLK_v && held(KMOD_CTRL))
        paste();
    else if (key < 128 && std::isalnum(key) != 0)
        keyboard.press(std::toupper(key), {held(KMOD_CTRL), held(KMOD_ALT), held(KMOD_SHIFT)});
    for (const auto& [windowKey, code] : keyCodes)
        if (windowKey == key)
            keyboard.press(code);
}

void WindowInput::tiltWithArrows(double seconds) {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    // Opposite keys held together cancel out, and with none held the goal is level.
    const core::Point goal{fullTilt * (held[SDL_SCANCODE_LEFT] - held[SDL_SCANCODE_RIGHT]),
                           fullTilt * (held[SDL_SCANCODE_DOWN] - held[SDL_SCANCODE_UP])};
    // The decay depends on the time passed, so two steps of 0.05 seconds tilt as far as one of
    // 0.1. From level with Left held, 0.1 seconds gives 0.5 - 0.5 * 0.55, about 0.23. The next
    // line snaps to the goal, which the decay alone would only approach.
    const core::Point remaining = (tilt_ - goal) * std::exp(-tiltRate * seconds);
    tilt_ = remaining.length() < 0.001 ? goal : goal + remaining;
    input::Accelerometer::current().feedTilt(tilt_.x, tilt_.y);
}

} // namespace runtime::host
