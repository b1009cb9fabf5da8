/*
 * Dims the screen below the header and leads the player through a list of steps with an arrow and
 * a text. The constructor builds the view and shows the first step, and each press of "Next" shows
 * another. "Quit Tutorial" and a press after the last step both end in the same method, which
 * records the tutorial as seen, removes the view and then calls back.
 */
#include "game/torv/HeaderTour.hpp"

#include "game/Engine.hpp"
#include "game/torv/Look.hpp"
#include "game/ui/shapes/Arrow.hpp"
#include "game/utils/LocalStorage.hpp"

#include <algorithm>

namespace game::torv {

HeaderTour::HeaderTour(double headerWidth, double headerHeight, std::vector<vo::TorvTutorialVO> steps,
                       Callback<> onFinished)
    : wid(headerWidth), tutorialSteps(std::move(steps)), onFinished_(std::move(onFinished)) {
    addChild(
        utils::DrawUtils::createQuadFromRect({0, headerHeight, wid, Engine::inst->hei - headerHeight}, 0x000000, 0.9));
    arrow_ = add<ui::shapes::Arrow>();
    arrow_->scaleToWidth(16 * Engine::SCALE);
    arrow_->setAlpha(0.75);
    text_ = look::addText(this, {0, 0, wid / 2.5, 1}, "", look::lightBody(18), AutoSize::Vertical);
    text_->setAlpha(0.75);
    addButtons();
    showNextStep();
}

void HeaderTour::addButtons() {
    const double labelSize = std::trunc(28 * Engine::SCALE);
    const double height = std::trunc(labelSize * 1.8);
    Rect box{0.1 * wid, Engine::inst->hei - 2 * height - 0.1 * wid, 0.8 * wid, height};
    look::addButton(this, box, "Next", {this, &HeaderTour::showNextStep}, look::Presses::Many, labelSize);
    box.y += height + 0.04 * wid;
    look::addButton(this, box, "Quit Tutorial", {this, &HeaderTour::finish}, look::Presses::Many, labelSize);
}

void HeaderTour::showNextStep() {
    if (tutStep == tutorialSteps.size())
        return finish();
    // The index counts the steps already shown: with three steps, the third press of "Next"
    // finishes.
    const vo::TorvTutorialVO& step = tutorialSteps[tutStep++];
    arrow_->setPosition(step.pos.x - arrow_->width() / 2, step.pos.y);
    text_->setText(step.txt);
    // Keeps the text on the screen: at a width of 400 and a text 160 wide, an arrow at x 380 asks
    // for 300 and gets 240.
    text_->setPosition(std::clamp(arrow_->x() - text_->width() / 2, 0.0, wid - text_->width()),
                       arrow_->bounds().bottom());
}

void HeaderTour::finish() {
    utils::LocalStorage::getInstance()->setTorvTutorialSeen(true);
    removeFromParent(true);
    onFinished_();
}

} // namespace game::torv
