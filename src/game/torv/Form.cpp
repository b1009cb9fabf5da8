/*
 * Stacks the parts of a dialog downwards along `nextY`, so a derived form adds them in the order
 * in which they are to appear. The fields are also kept in a list, which serves the tab key and
 * the clearing of errors. All fields share one error line; it has to be added before a check can
 * fail or errors are cleared.
 */
#include "game/torv/Form.hpp"

#include "game/Root.hpp"
#include "game/torv/Look.hpp"
#include "game/ui/form/FormValidator.hpp"
#include "game/ui/form/Spacer.hpp"
#include "runtime/input/Keyboard.hpp"
#include "runtime/text/Utf8.hpp"

#include <algorithm>

namespace game::torv {
namespace {

using ui::form::FormValidator;

constexpr std::size_t shortestPassword = 5;

} // namespace

Form::Form() {
    torvOverlay = true;
    keepBackKey();
    runtime::input::Keyboard::current().keyDown.connect({this, [this](const runtime::input::KeyEvent& event) {
                                                             if (event.keyCode == runtime::input::key::tab)
                                                                 focusNextField();
                                                         }});
}

void Form::focusNextField() {
    // Without a focused field nothing happens, which also keeps the remainder below from dividing
    // by zero when there are no fields. After the last field the focus wraps: with three fields,
    // index 2 leads to (2 + 1) % 3 = 0.
    const auto focused = std::ranges::find_if(fields_, [](Field* field) { return field->inputText->hasFocus(); });
    if (focused != fields_.end())
        fields_[(focused - fields_.begin() + 1) % fields_.size()]->inputText->setFocus();
}

TextField* Form::addTitle(const std::string& text) {
    addTorvLogo();
    const auto spacer = contentLevel->add<ui::form::Spacer>(scaled(12));
    const auto title = look::addParagraph(contentLevel, 0, spacer->height(), text, look::title(36));
    // Sets the position outright instead of adding to it, so the title must come before the other
    // pieces.
    nextY = static_cast<int>(title->height()) + 2 * vMargin;
    return title;
}

TextField* Form::addIntroduction(const std::string& text) {
    const auto label =
        utils::DrawUtils::createSmallLabel(contentLevel, margin, nextY, contentWid, text, 20 * scaleFactor);
    moveBelow(label, halfMargin);
    return label;
}

Form::Field* Form::addField(const std::string& label, const std::string& id, double gap, bool passwordMode, int width) {
    Field* field =
        fields_.emplace_back(contentLevel->add<Field>(width > 0 ? width : contentWid, label, id, passwordMode));
    field->setPosition(margin, nextY);
    moveBelow(field, gap);
    return field;
}

TextField* Form::addErrorText(double gap) {
    TextFormat format = look::inColor(look::body(17), 0xE2A4F7);
    format.size = std::trunc(format.size);
    errorText_ = look::addLine(contentLevel, margin, nextY, "", format, 1.6);
    moveBelow(errorText_, gap);
    return errorText_;
}

void Form::addButton(const std::string& label, bool onTheRight, Callback<const std::string&> onPressed) {
    const int width = static_cast<int>(0.4 * contentWid);
    // With a content width of 500 and a margin of 20 the button is 200 wide and starts at 20 or at
    // 320.
    const int left = onTheRight ? margin + contentWid - width : margin;
    look::addButton(contentLevel, Rect(left, nextY, width, 1.8 * buttonLabelSize), label, std::move(onPressed));
}

void Form::clearErrors() {
    for (Field* field : fields_)
        field->clearError();
    // Only the alpha goes; the text stays, so `check` can tell a line that has been used from a
    // fresh one.
    if (!errorText_->text().empty())
        fadeErrorText(0);
}

bool Form::check(Field* field, const std::string& result) {
    if (result == FormValidator::OK)
        return true;
    field->setHasError(true);
    // The first message has to start out transparent to fade in. Later ones go on from the alpha
    // that the line has by then.
    if (errorText_->text().empty())
        errorText_->setAlpha(0);
    errorText_->setText(result);
    fadeErrorText(1);
    return false;
}

bool Form::checkAccount(Field* email, Field* password) {
    // Counts decoded characters and not bytes, so an accented letter counts once.
    const bool longEnough = decodeUtf8(password->text()).size() >= shortestPassword;
    // Stops at the first failure, so one call marks one field and shows one message. The length is
    // judged last, after the general check of the password.
    return check(email, FormValidator::validateEmail(email->text(), "Email")) &&
           check(password, FormValidator::validateTextField(password->text(), "Password")) &&
           check(password, longEnough ? FormValidator::OK : "Password must be at least 5 characters.");
}

void Form::fadeErrorText(double alpha) {
    // A fade that is still running would pull the alpha the other way.
    stopTweensOf(errorText_);
    tweenTo(errorText_, 0.5).alpha(alpha).ease(Ease::SineOut).survivesStopAll();
}

void Form::cleanUp() {
    Dialog::cleanUp();
    Root::USER_TYPE_INPUT_ON = false;
}

} // namespace game::torv
