/*
 * Chains the steps by which a dialog leaves: the end of the reverse animation calls close, the end
 * of the fade calls finish, and finish removes the dialog before it calls onClosed. Subclasses add
 * their own last steps in finish.
 */
#include "game/overlays/Dialog.hpp"

#include "game/ui/MenuButton.hpp"

namespace game::overlays {

Dialog::Dialog(Callback<> afterClosing, bool fadesOut, double backdropAlpha)
    : Overlay(backdropAlpha), doFadeOut(fadesOut) {
    onClosed = std::move(afterClosing);
}

void Dialog::addLeaveButton(const std::string& label) {
    const int width = contentWid / 2;
    const Callback<const std::string&> leave{this, &Dialog::playTransitionOut};
    contentLevel->add<ui::MenuButton>(width, scaled(60), label, buttonLabelSize, leave, false, true)
        ->setPosition((wid - width) / 2, nextY);
}

void Dialog::onReverseAnimComplete() {
    Overlay::onReverseAnimComplete();
    close();
}

void Dialog::close() {
    fadeOut({this, &Dialog::finish}, doFadeOut);
}

void Dialog::finish() {
    // A second close may get here after the first has removed the dialog; without this test
    // onClosed would run again.
    if (!parent())
        return;
    removeFromParent();
    onClosed();
}

} // namespace game::overlays
