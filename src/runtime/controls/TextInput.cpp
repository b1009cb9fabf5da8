/*
 * Keeps an edited string and a caret index in step with what is drawn: a frame, a clipped window
 * and, inside it, a text line and a caret. Touches, keys and typed text change the string or the
 * index and then go through `moveCaret`, which clamps the index and calls `refresh` to redraw
 * text, scroll and caret. Keyboard and stage listeners belong to `whileFocused_`, so they last
 * only from `setFocus` to `clearFocus`. The inputs share one weak handle, through which a newly
 * focused input ends the focus of the previous one.
 */
#include "runtime/controls/TextInput.hpp"

#include "runtime/controls/Restriction.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Keyboard.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/text/TextField.hpp"
#include "runtime/text/Utf8.hpp"

#include <algorithm>

namespace runtime::controls {

namespace {

constexpr char32_t passwordDot = U'•';
constexpr double blinkSeconds = 0.53;
/// As shares of the font size.
constexpr double sideMarginShare = 0.2;
constexpr double caretWidthShare = 0.06;
/// Keeps a careless paste from slowing every frame.
constexpr int mostCharacters = 1000;

// May still name an input that has lost the focus; `clearFocus` then returns at once.
core::Weak<TextInput> focused;

// Rejects control characters, including tabs and line breaks, DEL and 0x80 to 0x9F, which keeps
// the text on one line.
bool isPrintable(char32_t character) {
    return character >= U' ' && (character < 0x7F || character >= 0xA0);
}

} // namespace

TextInput::TextInput(double width, double height, text::TextFormat format) {
    format.hAlign = text::HAlign::Left;
    format.vAlign = text::VAlign::Centre;
    frame_ = add<text::TextField>(width, height);

    const auto window = add<display::Sprite>();
    window->setX(std::round(format.size * sideMarginShare));
    // Reaches one height above and below the field, so the clip cuts text only at the sides.
    window->setClipRect({0, -height, width - 2 * window->x(), 3 * height});
    line_ = window->add<text::TextField>(0, height, "", format, text::AutoSize::Horizontal);

    const double caretHeight = std::min(std::round(format.size), height);
    caret_ = window->add<display::Quad>(std::ceil(format.size * caretWidthShare), caretHeight, format.color);
    caret_->setY(std::round((height - caretHeight) / 2));
    // Reads the frame, the line and the caret, so all three must exist by now.
    refresh();

    setTouchGroup(true);
    window->setTouchable(false);
    input::listenForTouches(this, {this, &TextInput::onTouch});
    on(display::Event::removedFromStage, {this, &TextInput::clearFocus});
}

std::string TextInput::text() const {
    return text::encodeUtf8(characters_);
}

void TextInput::setText(std::string_view text) {
    characters_ = text::decodeUtf8(text);
    std::erase_if(characters_, std::not_fn(isPrintable));
    // Puts the caret at the end. Unlike typing, this dispatches no change event.
    moveCaret(characters_.size());
}

void TextInput::setDisplayAsPassword(bool hidden) {
    hidden_ = hidden;
    refresh();
}

void TextInput::setRestrict(std::string_view restriction) {
    restriction_ = text::decodeUtf8(restriction);
}

void TextInput::setBorderColor(display::Color color) {
    frame_->setBorder(true, color);
}

void TextInput::setFocus() {
    if (hasFocus_ || !stage())
        return;
    // The previous input dispatches its `focusOut` before this one takes over the handle and
    // dispatches `focusIn`.
    if (focused)
        focused->clearFocus();
    focused = this;
    hasFocus_ = true;

    input::Keyboard& keyboard = input::Keyboard::current();
    keyboard.beginTextInput(this);
    keyboard.keyDown.connect({&whileFocused_, [this](input::KeyEvent& event) { onKey(event); }});
    keyboard.textTyped.connect({&whileFocused_, [this](std::string_view typed) { insert(typed); }});
    input::listenForTouches(stage(), {&whileFocused_, [this](input::TouchEvent& event) { onStageTouch(event); }});
    refresh();
    dispatchEventWith(focusIn);
}

void TextInput::clearFocus() {
    // The flag falls before anything else runs, so a nested or repeated call does nothing and each
    // focus ends with a single `focusOut`.
    if (!std::exchange(hasFocus_, false))
        return;
    // Drops the key, typing and stage listeners together; the owner can serve the next focus.
    whileFocused_.endOwned();
    if (input::Keyboard::exists())
        input::Keyboard::current().endTextInput(this);
    refresh();
    dispatchEventWith(focusOut);
}

core::Rect TextInput::localBounds() const {
    return frame_->bounds();
}

void TextInput::dispose() {
    clearFocus();
    Sprite::dispose();
}

void TextInput::onTouch(input::TouchEvent& event) {
    const input::Touch& touch = event.changed();
    if (touch.phase != input::TouchPhase::Began)
        return;

    // Picks the gap nearest the touch by comparing with the middle of each character. For one that
    // spans 10 to 20, a touch at 14 lands before it and one at 16 after it.
    const double x = touch.locationIn(line_).x - text::gutter;
    std::size_t position = 0;
    while (position < characters_.size() && (offsetOf(position) + offsetOf(position + 1)) / 2 < x)
        ++position;
    moveCaret(position);
    // Returns early if the focus is already here, so it is `moveCaret` that has redrawn the caret
    // in that case.
    setFocus();
}

void TextInput::onStageTouch(input::TouchEvent& event) {
    // Waiting for the end of the touch keeps a form that moves for the keyboard still under the finger.
    if (event.changed().phase == input::TouchPhase::Ended && !event.changed().isTouching(this))
        clearFocus();
}

void TextInput::onKey(input::KeyEvent& event) {
    namespace key = input::key;
    // Stays 0 at the start of the text, where a plain subtraction would wrap round to a huge
    // index.
    const std::size_t before = caretPosition_ - (caretPosition_ > 0);
    switch (event.keyCode) {
    case key::backspace:
        if (caretPosition_ > 0)
            erase(before);
        break;
    case key::forwardDelete:
        erase(caretPosition_);
        break;
    case key::left:
        moveCaret(before);
        break;
    case key::right:
        // May be one past the end; `moveCaret` clamps it.
        moveCaret(caretPosition_ + 1);
        break;
    case key::home:
        moveCaret(0);
        break;
    case key::end:
        moveCaret(characters_.size());
        break;
    case key::enter:
    case key::back:
        clearFocus();
        dispatchEventWith(softKeyboardDeactivate);
        break;
    default:
        // Skips `preventDefault`, which is kept for the keys handled above.
        return;
    }
    event.preventDefault();
}

void TextInput::insert(std::string_view typed) {
    // Without a positive maximum, `mostCharacters` is the limit.
    const std::size_t limit = maxChars_ > 0 ? maxChars_ : mostCharacters;
    std::size_t position = caretPosition_;
    for (const char32_t character : text::decodeUtf8(typed))
        if (characters_.size() < limit && isPrintable(character) && restrictionAccepts(restriction_, character))
            characters_.insert(position++, 1, character);
    // Nothing was accepted, so there is no redraw and no change event. Rejected characters are
    // skipped singly: with a limit of 5 and four characters present, typing "xyz" adds only the x.
    if (position == caretPosition_)
        return;
    moveCaret(position);
    dispatchEventWith(display::Event::change);
}

void TextInput::erase(std::size_t position) {
    if (position >= characters_.size())
        return;
    characters_.erase(position, 1);
    moveCaret(position);
    dispatchEventWith(display::Event::change);
}

// Redraws even if the index stays the same, because callers also use it after changing the text.
void TextInput::moveCaret(std::size_t position) {
    caretPosition_ = std::min(position, characters_.size());
    refresh();
}

std::u32string TextInput::shownCharacters() const {
    // One dot stands for each character, so a caret index fits both the real and the shown text.
    return hidden_ ? std::u32string(characters_.size(), passwordDot) : characters_;
}

// Lays out the text before `position` afresh on each call. `position` must not exceed the length,
// or `substr` throws.
double TextInput::offsetOf(std::size_t position) const {
    const text::StyledText start(text::encodeUtf8(shownCharacters().substr(0, position)), line_->format());
    return text::layOut(start, {.autoSize = text::AutoSize::BothDirections}).textBounds.width;
}

void TextInput::refresh() {
    line_->setText(text::encodeUtf8(shownCharacters()));

    // The line scrolls no further than it takes to show the caret, and never leaves room unused on the right.
    const double room = frame_->width() - 2 * line_->parent()->x() - caret_->width() - 2 * text::gutter;
    // Without the focus the offset is 0, which scrolls the line back to its start.
    const double caretOffset = offsetOf(hasFocus_ ? caretPosition_ : 0);
    const double furthest = std::max(0.0, line_->textBounds().width - room);
    // With room 100, text 250 wide and no scroll yet, a caret at 130 gives max(0, 30) = 30, just
    // enough to show it. Moving the caret back to 10 then gives min(30, 10, 150) = 10.
    const double scroll = std::min({std::max(-line_->x(), caretOffset - room), caretOffset, furthest});
    line_->setX(-std::round(scroll));
    caret_->setX(std::round(line_->x() + text::gutter + caretOffset));

    // Shows the caret again after each edit or move, even if the last blink had hidden it.
    caret_->setVisible(hasFocus_);
    if (hasFocus_)
        blink_.start(blinkSeconds, {this, [this] { caret_->setVisible(!caret_->visible()); }});
    else
        blink_.stop();
}

} // namespace runtime::controls
