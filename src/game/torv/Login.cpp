/*
 * Takes an email and a password, checks them and hands them to the session to log in. The
 * session's answers are tied to the session and not to the form, which may be gone when they
 * arrive. A successful login makes the caller's callback the form's closing callback and plays the
 * form out, while an available reward loads the daily bonus page.
 */
#include "game/torv/Login.hpp"

#include "game/Root.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/text/TextField.hpp"

namespace game::torv {

Login::Login(Callback<> onLoggedIn) : onLoginSuccess(std::move(onLoggedIn)) {
    setup(static_cast<int>(0.1 * hei), true);
    addCloseButton({this, &Login::playTransitionOut});
    trackScreenView("torvale_login");
    animateIn();
}

void Login::createContent() {
    TextField* title = addTitle("Login");
    enter(title).x(-wid);
    enter(addIntroduction("Login to your Glimmora account to win Gold Coins while playing our Hidden Object game!"),
          2 * animSpeed);
    email_ = addField("Email", "email", halfMargin);
    enter(email_).x(-wid);
    password_ = addField("Password", "password", scaled(7), true);
    enter(password_).x(wid);
    enter(addErrorText(margin));
    addButton("Login", true, {this, &Login::submit});
    addButton("Go Back", false, {this, &Login::close});

    // In debug mode without ads, a touch on the title fills in the test account.
    if (rootInst->torvDebugMode && !showPlatformAds) {
        title->setTouchable(true);
        listenForTouches(title, TouchPhase::Began, {this, &Login::fillTestAccount});
    }
}

void Login::submit() {
    clearErrors();
    // A failed check is only reported to tracking, and no login request is sent.
    if (!checkAccount(email_, password_))
        return trackEvent("torvale_login", "loginBtnPressed_unavalidated", 0);
    trackEvent("torvale_login", "loginBtnPressed", 1);

    // Both answers belong to the session: whichever comes first may take the form away.
    const Weak<Login> form = this;
    const auto onSuccess = [form] {
        // Goes through the root and not through the form, so a success is tracked even when the
        // form no longer exists.
        Root::inst->platform->trackEvent("torvale_login", "loginSuccess", -1);
        if (!form)
            return;
        // Set only after a login, so that leaving by "Go Back" does not run the callback, and
        // before the transition that ends in closing.
        form->onClosed = form->onLoginSuccess;
        form->playTransitionOut();
    };
    const auto onDailyReward = [](bool rewardAvailable) {
        if (rewardAvailable)
            Root::inst->loadPageByID("dailyReturnBonus");
    };
    torv->loginOwnAccount(email_->text(), password_->text(), {torv, onSuccess});
    torv->onShowDailyReward = {torv, onDailyReward};
}

void Login::fillTestAccount() {
    email_->setText(Settings::current().get("partnerTestEmail"));
    password_->setText(Settings::current().get("partnerTestPassword"));
    rootInst->toggleSoundFX(false);
}

} // namespace game::torv
