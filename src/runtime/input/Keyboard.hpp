#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/core/Signal.hpp"

#include <cstdint>
#include <string_view>

namespace runtime::input {

/// The codes of the keys that have a meaning here. Letters and digits have the codes of their upper-case characters.
namespace key {
inline constexpr std::uint32_t backspace = 8;
inline constexpr std::uint32_t tab = 9;
inline constexpr std::uint32_t enter = 13;
inline constexpr std::uint32_t end = 35;
inline constexpr std::uint32_t home = 36;
inline constexpr std::uint32_t left = 37;
inline constexpr std::uint32_t up = 38;
inline constexpr std::uint32_t right = 39;
inline constexpr std::uint32_t down = 40;
inline constexpr std::uint32_t forwardDelete = 46;
/// The Android back key.
inline constexpr std::uint32_t back = 16777238;
} // namespace key

struct Modifiers {
    bool control = false;
    bool alt = false;
    bool shift = false;
};

struct KeyEvent {
    std::uint32_t keyCode = 0;
    Modifiers modifiers;
    bool defaultPrevented = false;

    /// Keeps the platform from acting on the key.
    void preventDefault() { defaultPrevented = true; }
};

/// The keys, physical or on the screen.
class Keyboard : public core::Service<Keyboard> {
public:
    core::Signal<KeyEvent&> keyDown;
    /// Text as it is typed or pasted, in UTF-8.
    core::Signal<std::string_view> textTyped;

    /// For the host. Returns whether the platform's default action is still wanted.
    bool press(std::uint32_t keyCode, Modifiers modifiers = {}) {
        KeyEvent event{keyCode, modifiers};
        if (interceptor_)
            interceptor_(event);
        else
            keyDown.emit(event);
        return !event.defaultPrevented;
    }

    /// For a native view that covers the application: while its owner lives, the keys go to it alone.
    void intercept(core::Callback<KeyEvent&> interceptor) { interceptor_ = std::move(interceptor); }

    /// Whether a field has the focus, so that the host shows the soft keyboard.
    bool textInputActive() const { return typist_.alive(); }
    /// Lasts until `endTextInput` with the same field, until another field begins, or until the field is gone.
    void beginTextInput(const core::Owner* field) { typist_ = field->lifetime(); }
    void endTextInput(const core::Owner* field) {
        if (field->owns(typist_))
            typist_ = {};
    }

private:
    core::Lifetime typist_;
    core::Callback<KeyEvent&> interceptor_;
};

} // namespace runtime::input
