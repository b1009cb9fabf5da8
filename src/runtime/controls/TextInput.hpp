#pragma once

#include "runtime/display/Sprite.hpp"
#include "runtime/motion/IntervalTimer.hpp"
#include "runtime/text/TextFormat.hpp"

namespace runtime::input {
class TouchEvent;
struct KeyEvent;
} // namespace runtime::input

namespace runtime::text {
class TextField;
}

namespace runtime::controls {

/// One line of text that the user edits. A touch gives it the focus. It loses the focus to a touch elsewhere, to
/// another input, to the enter and back keys, and by leaving the stage. It dispatches `Event::change` after each edit.
class TextInput : public display::Sprite {
public:
    static constexpr std::string_view focusIn = "focusIn";
    static constexpr std::string_view focusOut = "focusOut";
    /// The user has put the soft keyboard away; `focusOut` has come before it.
    static constexpr std::string_view softKeyboardDeactivate = "softKeyboardDeactivate";

    TextInput(double width, double height, text::TextFormat format);

    std::string text() const;
    /// The restriction and the maximum length bind only what the user types.
    void setText(std::string_view text);

    void setDisplayAsPassword(bool hidden);
    /// 0 for no limit.
    void setMaxChars(int count) { maxChars_ = count; }
    /// The accepted characters, as a range text such as "0-9".
    void setRestrict(std::string_view restriction);
    void setBorderColor(display::Color color);

    bool hasFocus() const { return hasFocus_; }
    /// Does nothing off the stage.
    void setFocus();
    void clearFocus();

    core::Rect localBounds() const override;
    void dispose() override;

private:
    void onTouch(input::TouchEvent& event);
    void onStageTouch(input::TouchEvent& event);
    void onKey(input::KeyEvent& event);
    void insert(std::string_view typed);
    void erase(std::size_t position);
    void moveCaret(std::size_t position);

    std::u32string shownCharacters() const;
    /// From the start of the text to the place before a character.
    double offsetOf(std::size_t position) const;
    void refresh();

    std::u32string characters_;
    std::u32string restriction_;
    std::size_t caretPosition_ = 0;
    int maxChars_ = 0;
    bool hidden_ = false;
    bool hasFocus_ = false;

    core::Ref<text::TextField> frame_;
    core::Ref<text::TextField> line_;
    core::Ref<display::Node> caret_;
    core::Owner whileFocused_;
    motion::IntervalTimer blink_;
};

} // namespace runtime::controls
