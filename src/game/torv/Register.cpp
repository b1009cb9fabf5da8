/*
 * Collects a name, an email, a password with its confirmation and a year of birth, checks them and
 * hands them to the session to register. Success makes the main menu follow the closing of the
 * form. While a password field has the focus the whole root is moved so that the field stays in
 * view, and the root returns to zero when the focus goes elsewhere or the form is cleaned up.
 */
#include "game/torv/Register.hpp"

#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/native/AndroidTools.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/form/FormValidator.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::torv {
namespace {

using ui::form::FormValidator;

/// Moving the screen may cost a field its focus, which it gets back after this long.
constexpr double refocusSeconds = 0.15;

} // namespace

Register::Register() {
    setup(static_cast<int>(0.08 * hei), true);
    addCloseButton({this, &Register::close});
    trackScreenView("torvale_register");
}

void Register::createContent() {
    // On a tall phone the form reaches further towards both ends of the screen.
    const double spread = ScreenFit::rowSpread();
    const int gap = scaled(12);
    addTitle("Register");
    addIntroduction("Register Glimmora account to collect Gold Coins while playing our Hidden Object game!");
    nextY += static_cast<int>(spread);
    name_ = addField("Character name", "name", gap + spread);
    email_ = addField("Email", "email", gap + spread);
    password_ = addField("Password", "password", gap + spread, true);
    confirmation_ = addField("Confirm Password", "password2", gap + spread, true);
    // About half of the row: a content width of 600 and a margin of 40 give 280.
    year_ = addField("Year of Birth (YYYY)", "dob_yyyyy", gap / 2 + spread, false, 2 * ((contentWid - margin) / 4));
    addErrorText(gap + spread);
    addButton("Register", true, {this, &Register::submit});

    if (rootInst->androidTools)
        email_->setText(rootInst->androidTools->getUserEmail());
    year_->setRestrict("0-9");
    year_->setMaxChars(4);
    // Attached once all the fields exist, because the handler compares against both password
    // fields.
    for (Field* field : {name_, email_, password_, confirmation_, year_})
        field->onFocusChange = {this, &Register::onFocusChange};
}

bool Register::validate() {
    const bool confirmed = confirmation_->text() == password_->text();
    // The chain stops at the first check that fails, so the fields below it are not checked until
    // that one is right.
    return check(name_, FormValidator::validateTextField(name_->text(), "Character name")) &&
           checkAccount(email_, password_) &&
           check(confirmation_, confirmed ? FormValidator::OK : "Both passwords must match!") &&
           check(year_, FormValidator::validateDOB_YYYY(year_->text(), "Year of birth"));
}

void Register::submit() {
    clearErrors();
    if (!validate())
        return trackEvent("torvale_register", "registerBtnPressed_unvalidated", 0);
    trackEvent("torvale_register", "registerBtnPressed", 1);
    torv->registerUser(name_->text(), email_->text(), password_->text(),
                       static_cast<unsigned>(FormValidator::leadingInteger(year_->text())),
                       {this, &Register::onRegistered});
}

void Register::onRegistered() {
    trackEvent("torvale_register", "registerSuccess");
    // Replaced only on success, so the close button does not lead to the main menu through here.
    onClosed = {torv, &TorvWrapper::loadMainMenu};
    close();
}

void Register::onFocusChange(bool focused, Field* field) {
    // Drops a pending refocus, which could otherwise pull the focus back to a field that the
    // player has just left.
    refocus_.cancel();
    if (!focused || (field != password_ && field != confirmation_))
        return rootInst->setY(0);

    // Brings the field's lower edge towards the middle of the screen: at 70% of the content's
    // height on a screen 1000 high, the root moves to -200.
    const double newY = (1 - field->bounds().bottom() / contentLevel->height()) * hei - 0.5 * hei;
    if (rootInst->y() == newY)
        return;
    rootInst->setY(newY);
    // The focus is asked for again only when the field differs from the last one moved for. If
    // moving costs the focus, the root drops to zero and the refocus moves it once more; without
    // this test that would start another refocus, and so on without end.
    if (std::exchange(lastMovedFor_, field) != field)
        refocus_ = startTimeout(refocusSeconds, {field, [field] { field->inputText->setFocus(); }});
}

void Register::cleanUp() {
    Form::cleanUp();
    // The root holds more than this form, so a shift left behind would displace whatever is shown
    // next.
    rootInst->setY(0);
}

} // namespace game::torv
