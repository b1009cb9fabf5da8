/*
 * Each button stores its choice in `quitting` and starts the exit, and the quit callback runs only
 * when the exit is over and that choice still stands.
 */
#include "game/overlays/QuitConfirmationOverlay.hpp"

#include "game/ui/MenuButton.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::overlays {

QuitConfirmationOverlay::QuitConfirmationOverlay(Callback<> quit) : onQuit(std::move(quit)) {
    setup(static_cast<int>(hei * 0.25), true);
    animateIn();
}

void QuitConfirmationOverlay::createContent() {
    const auto question = utils::DrawUtils::createTitleLabel(
        contentLevel, 0, 0, wid, "Are you sure you want to\nquit the game?", 32 * scaleFactor);
    moveBelow(question, 2 * vMargin);
    // The entrance lifts the question by its own height before the content is measured.
    enter(question).y(-question->height());
    animModifiedHei = -static_cast<int>(question->height());

    addChoice("Quit", true);
    addChoice("Cancel", false);
}

void QuitConfirmationOverlay::addChoice(const std::string& label, bool quits) {
    // The inset is taken on both sides: with a `contentWid` of 400 it is 20, so the button is 360
    // wide and starts 20 right of the margin.
    const int inner = static_cast<int>(contentWid * 0.05);
    const auto choose = [this, quits] {
        // Stored before the exit starts, because onReverseAnimComplete() reads it at the end.
        quitting = quits;
        playTransitionOut();
    };
    const auto button = contentLevel->add<ui::MenuButton>(contentWid - 2 * inner, static_cast<int>(hei * 0.1), label,
                                                          buttonLabelSize, Callback<const std::string&>{this, choose});
    button->setPosition(margin + inner, nextY);
    moveBelow(button, vMargin);
}

void QuitConfirmationOverlay::onReverseAnimComplete() {
    Overlay::onReverseAnimComplete();
    removeFromParent(true);
    if (quitting)
        onQuit();
}

} // namespace game::overlays
