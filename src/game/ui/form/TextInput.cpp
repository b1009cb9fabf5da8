/*
 * Builds a labelled input box and reports its focus changes through onFocusChange. A gain is
 * reported at once and starts a short settling time. A loss within that time is not passed on,
 * while a later loss, or the closing of the soft keyboard, is. The error state has no flag of its
 * own: it is the colour of the box.
 */
#include "game/ui/form/TextInput.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::ui::form {
namespace {

using utils::DrawUtils;
using Input = runtime::controls::TextInput;

constexpr Color plainColor = 0xFFFFFF;
constexpr Color errorColor = 0xE1AAF4;
constexpr double opacity = 0.85;
constexpr double settlingSeconds = 0.25;

} // namespace

TextInput::TextInput(int width, const std::string& label, const std::string& id, bool passwordMode) {
    setName(id);
    const bool narrow = ScreenFit::compactsFormFields();
    const double fontSize = (narrow ? 20 : 22) * Engine::SCALE;
    // All sizes follow from the font. At a SCALE of 1 the roomy form has 22 for the font, 44 for
    // the box and 4 for the padding, so the input is 36 high.
    const int boxHeight = static_cast<int>(fontSize * (narrow ? 1.4 : 2));
    const int padding = static_cast<int>(boxHeight * (narrow ? 0.05 : 0.1));

    TextFormat labelFormat = DrawUtils::bodyFormat(0.75 * fontSize);
    labelFormat.hAlign = HAlign::Left;
    labelFormat.vAlign = VAlign::Bottom;
    const auto caption = add<TextField>(width, 0.8 * fontSize, label, labelFormat, AutoSize::Horizontal);
    caption->setAlpha(opacity);

    const int boxTop = static_cast<int>(caption->height() + padding / 2.0);
    box_ = DrawUtils::createQuadFromRect(Rect(0, boxTop, width, boxHeight), plainColor, opacity);
    addChild(box_);

    TextFormat typed = DrawUtils::bodyFormat(26 * Engine::SCALE);
    typed.color = 0x333333;
    inputText = add<Input>(width - 4 * padding, boxHeight - 2 * padding, typed);
    inputText->setPosition(2 * padding, boxTop + padding);
    inputText->setBorderColor(0x9AA2CE);
    inputText->setDisplayAsPassword(passwordMode);
    inputText->on(Input::focusIn, {this, &TextInput::onFocusIn});
    inputText->on(Input::focusOut, {this, &TextInput::onFocusOut});
    inputText->on(Input::softKeyboardDeactivate, {this, [this] { onFocusChange(false, this); }});
}

bool TextInput::hasError() const {
    // Compares with the exact colour that setHasError gives, so painting box_ otherwise would lose
    // the error.
    return box_->color() == errorColor;
}

void TextInput::setHasError(bool hasError) {
    box_->setColor(hasError ? errorColor : plainColor);
}

void TextInput::onFocusIn() {
    onFocusChange(true, this);
    Root::USER_TYPE_INPUT_ON = true;
    // A repeated gain starts the wait afresh. The callback is empty because onFocusOut only asks
    // whether the handle is active.
    settling_.cancel();
    settling_ = startTimeout(settlingSeconds, {this, [] {}});
}

void TextInput::onFocusOut() {
    Root::USER_TYPE_INPUT_ON = false;
    if (!settling_.active())
        onFocusChange(false, this);
}

} // namespace game::ui::form
