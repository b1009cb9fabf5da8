#include "game/overlays/Dialog.hpp"

namespace game::overlays {

Dialog::Dialog(Callback<> a_onClosed, bool a_doFadeOut, double a_panelBGAlpha)
    : Overlay(a_panelBGAlpha), doFadeOut(a_doFadeOut) {
    onClosed = std::move(a_onClosed);
}

void Dialog::onReverseAnimComplete() {
    Overlay::onReverseAnimComplete();
    close();
}

void Dialog::close() {
    fadeOut({this, &Dialog::finish}, doFadeOut);
}

void Dialog::finish() {
    if (!parent())
        return;
    removeFromParent();
    onClosed();
}

} // namespace game::overlays
