/*
 * Builds a column of buttons that fly in from the sides, and reports the answer once they have
 * left. A press stores an id and `close` sets `goingBack`; both start the same way out, and
 * `report` picks the callback at its end.
 */
#include "game/minigames/pairs/PairsMenu.hpp"

#include "game/Config.hpp"
#include "game/ui/MainMenuButton.hpp"
#include "game/utils/executeAfterFrames.hpp"

#include <fmt/core.h>

namespace game::minigames::pairs {
namespace {

/// The entrance is this much slower than that of the main menus.
constexpr double slowness = 1.5;
constexpr double entranceTurn = 1.5;

std::string labelOf(const PairsMenu::Choice& choice) {
    return fmt::format("<span class='miniGamesOffset'><h1>{}</h1><p>{}</p></span>", choice.heading, choice.paragraph);
}

} // namespace

PairsMenu::PairsMenu(std::span<const Choice> choices, double step, OnChosen onChosen) : onChosen_(std::move(onChosen)) {
    use3D = true;
    contentLevel = add<Sprite3D>();
    // Goes through the virtual `choose`, so a derived menu can hold a press back.
    const Callback<ui::MainMenuButton*> onPressed{this, [this](ui::MainMenuButton* button) { choose(button->id); }};
    // On a squat screen the column moves up, to keep its last button off the edge.
    const int columnHei = static_cast<int>(choices.size()) * (scaled(step) + 2 * vMargin);
    // For example, with a height of 600, a column of 435 and a half margin of 10, the start is
    // min(210, 155) = 155.
    nextY = std::min(static_cast<int>(0.35 * hei), hei - columnHei - halfMargin);
    for (const Choice& choice : choices) {
        const auto button = contentLevel->add<ui::MainMenuButton>(btnXpos, nextY, labelOf(choice), onPressed, choice.id,
                                                                  Config::BTN_TYPE_MINIGAMES, false, choice.icon);
        // The button is made at its final place and the tween starts it beyond the screen, on the
        // right for a side of 1 and on the left for -1.
        usedTweens.push_back(tweenFrom(button, slowness * animSpeed)
                                 .x(choice.side * (wid + 2 * margin))
                                 .rotationY(choice.side * entranceTurn)
                                 .ease(Ease::QuintOut));
        nextY += scaled(step) + 2 * vMargin;
    }
    anim = Timeline::inFrames(this).stagger(usedTweens, slowness * Config::animStagger).survivesStopAll();
    anim.onReverseComplete({this, &PairsMenu::onReverseAnimComplete});
}

void PairsMenu::offset3DTransformClip() {
    // Pivot and position are the same point, so nothing shifts, but turns now centre on the middle
    // of the screen.
    contentLevel->setPivot(halfWid, halfHei);
    contentLevel->setPosition(halfWid, halfHei);
}

void PairsMenu::choose(const std::string& id) {
    chosenId_ = id;
    playTransitionOut();
}

void PairsMenu::close() {
    goingBack = true;
    playTransitionOut();
}

void PairsMenu::onReverseAnimComplete() {
    // A handler may remove this menu, so the report waits until the animation's own callback is
    // over.
    executeAfterFrames({this, &PairsMenu::report});
}

void PairsMenu::report() {
    // The menu may have left the stage during the wait; then nothing is reported.
    if (stage())
        goingBack ? onBack() : onChosen_(chosenId_);
}

} // namespace game::minigames::pairs
