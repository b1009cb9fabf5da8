/*
 * Lays out the pop-up of a finished round from the top down: each step places its part at nextY
 * and moves that on for the next. Earned coins are credited while the content is built, and a
 * pressed button removes the pop-up before its action goes to the game.
 */
#include "game/minigames/RoundResult.hpp"

#include "game/Root.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/utils/AdController.hpp"
#include "game/utils/DrawUtils.hpp"

#include <algorithm>

namespace game::minigames {
namespace {

using utils::DrawUtils;

/// The room that the panel's borders take beside its content, in design pixels.
constexpr double frameHeight = 80;

} // namespace

RoundResult::RoundResult(int roundScore, OnSelected afterChoosing)
    : score(roundScore), onSelected(std::move(afterChoosing)) {}

void RoundResult::open(int adMoment) {
    setup(static_cast<int>(hei * 0.15), true);
    utils::AdController::show(adMoment);
}

// On a squat screen the panel moves up as far as it must to keep its last button in view.
void RoundResult::createBG(bool transparent) {
    // With hei 600, a content height of 480, a scaled frame of 80 and panelY at 90, the panel
    // moves up to 40. It neither leaves the top of the screen nor moves down.
    panelY = std::clamp(hei - contentHei - scaled(frameHeight), 0, panelY);
    ResultOverlay::createBG(transparent);
}

void RoundResult::addHeading(bool isHighscore, int bestScore) {
    moveBelow(DrawUtils::createTitleLabel(contentLevel, 0, nextY, wid, "Round complete!", headingTextSize),
              2 * vMargin);
    scoreLines_ = DrawUtils::createTitleLabel(contentLevel, 0, nextY, wid, "\n", 30 * scaleFactor);
    showScore(isHighscore, bestScore);
    moveBelow(scoreLines_, vMargin);
}

void RoundResult::showScore(bool isHighscore, int bestScore) {
    const std::string best = isHighscore ? "New Highscore!" : "Your Best Score: " + std::to_string(bestScore);
    scoreLines_->setText("Score: " + std::to_string(score) + "\n" + best);
}

void RoundResult::addCoins(int earned) {
    // Without coins a gap is all that remains of this step.
    if (!useCoins) {
        nextY += 2 * vMargin;
        return;
    }
    addCoinRows(earned, 0);
    nextY += vMargin;
    // The wallet is credited before the animation, so the coins do not depend on its being played
    // to the end.
    rootInst->wallet().award(earned);
    totalCoinsCounter->showCoinsRewardAnim(earned);
    if (offersVideoButton())
        placeButton(createVideoButton(contentWid, buttonHeight_, "Earn "));
}

void RoundResult::addButton(const std::string& label, const std::string& action) {
    const auto button =
        make<ui::MenuButton>(contentWid, buttonHeight_, label, buttonLabelSize, OnSelected{this, &RoundResult::choose});
    // The id is what choose receives when the button is pressed.
    button->id = action;
    placeButton(button);
}

void RoundResult::placeButton(ui::MenuButton* button) {
    contentLevel->addChild(button);
    button->setPosition(margin, nextY);
    nextY += buttonHeight_ + vMargin;
}

void RoundResult::choose(const std::string& action) {
    removeFromParent(true);
    onSelected(action);
}

} // namespace game::minigames
