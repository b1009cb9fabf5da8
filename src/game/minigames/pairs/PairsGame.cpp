/*
 * Runs the memory game from loading a level to the answer after a round. When loading reaches 1,
 * `onLevelLoaded` shows the play mode menu or, for a next level, deals at once; without a scene it
 * gives up. The menus leave their answers in `playMode` and `difficulty`, which `showField` passes
 * to the playing field with `currentLevel`. The end of a round opens a pop-up, whose answer loads
 * the next level, leads to the difficulty menu or closes the game.
 */
#include "game/minigames/pairs/PairsGame.hpp"

#include "game/Root.hpp"
#include "game/minigames/pairs/PairGameDifficultySelect.hpp"
#include "game/minigames/pairs/PairGamePlayModeSelect.hpp"
#include "game/minigames/pairs/PlayingField.hpp"
#include "game/minigames/pairs/RoundOverPopUp.hpp"
#include "game/ui/PowerUp.hpp"
#include "game/ui/ProgressBar.hpp"
#include "game/utils/log.hpp"
#include "runtime/display/Stage.hpp"

namespace game::minigames::pairs {
namespace {

/// In radians. The menus widen it when they appear, and the cards keep theirs.
constexpr double firstFieldOfView = 0.25;
constexpr double veilAlpha = 0.65;

} // namespace

// The header only declares `PlayingField` and `ProgressBar`; here both are complete types.
PairsGame::PairsGame() = default;
PairsGame::~PairsGame() = default;

void PairsGame::onAddedToStage() {
    stage()->setFieldOfView(firstFieldOfView);
    // Added from the bottom up. The progress bar is added to the screen after them and so lies on
    // top.
    for (Ref<Sprite>* layer : {&backgroundLayer_, &menuLayer_, &fieldLayer_, &scoreLayer_, &uiLayer_})
        *layer = add<Sprite>();
    rootInst->clearBG();
    addTitleAndCloseButton(uiLayer_, "Memory game");
    addProgressBar();
    loadLevel();
    ui::PowerUp::containerScale = 1;
    trackScreenView("pairsGame");
}

void PairsGame::addProgressBar() {
    progressBar_ = add<ui::ProgressBar>(static_cast<int>(0.8 * wid), static_cast<int>(0.02 * hei));
    // Starting at 0.1 with a width of 0.8 centres the bar: on a screen 1000 wide it runs from 100
    // to 900.
    progressBar_->setPosition(std::trunc(0.1 * wid), halfHei);
    progressBar_->setTouchable(false);
    tweenFrom(progressBar_, 0.5).alpha(0).ease(Ease::QuartOut);
}

void PairsGame::loadLevel() {
    // No level is returned to. What still shows of the last one lives on until it is replaced.
    LevelsLoader::unloadAllLevelAssets();
    progressBar_->setRatio(0);
    levelsLoader.loadLevelAssets(currentLevel, {this, &PairsGame::onProgress});
}

void PairsGame::onProgress(double ratio) {
    progressBar_->setRatio(ratio);
    if (ratio == 1)
        delayCall(pauseAfterLoading, {this, &PairsGame::onLevelLoaded});
}

void PairsGame::onLevelLoaded() {
    if (!levelsLoader.hasScene())
        return giveUp();
    tweenTo(progressBar_, 0.3).alpha(0).ease(Ease::QuartOut);
    showBackground();
    nextLevel ? showField() : showPlayModeMenu();
}

void PairsGame::showBackground() {
    backgroundLayer_->removeChildren(true);
    backgroundLayer_->addChild(makeBackdrop());
    backgroundLayer_->add<Quad>(wid, hei, 0x000000)->setAlpha(veilAlpha);
    backgroundLayer_->setAlpha(0);
    tweenTo(backgroundLayer_, 0.5).alpha(1).ease(Ease::QuartOut);
}

// A menu frees the back key as it goes, so it has to go before whatever takes the key next is made.
void PairsGame::showPlayModeMenu() {
    menuLayer_->removeChildren(true);
    menuLayer_->add<PairGamePlayModeSelect>(PairsMenu::OnChosen{this, &PairsGame::onPlayModeSelected})->onBack = {
        this, &PairsGame::close};
}

void PairsGame::showDifficultyMenu() {
    menuLayer_->removeChildren(true);
    menuLayer_->add<PairGameDifficultySelect>(PairsMenu::OnChosen{this, &PairsGame::onDifficultySelected})->onBack = {
        this, &PairsGame::showPlayModeMenu};
}

void PairsGame::onPlayModeSelected(const std::string& mode) {
    playMode = mode;
    // Arcade skips the difficulty menu, so the field gets `difficulty` as it was last set, at
    // first normal.
    playMode == PLAYMODE_ARCADE ? showField() : showDifficultyMenu();
}

void PairsGame::onDifficultySelected(const std::string& chosen) {
    difficulty = chosen;
    showField();
}

void PairsGame::showField() {
    menuLayer_->removeChildren(true);
    log("Memory Round Start");
    // After a round the old field is still held and is dealt anew. Mode and difficulty may have
    // changed since it was made, so `renderPlayfield` is given both each time.
    if (!playField) {
        const PlayingField::OnRoundGameOver report{this, &PairsGame::onRoundComplete};
        playField = fieldLayer_->add<PlayingField>(wid, hei, scoreLayer_, report, levelsLoader, playMode);
        playField->setPosition(wid / 2.0, hei / 2.0);
        playField->onBack = {this, &PairsGame::onFieldLeft};
    }
    playField->renderPlayfield(currentLevel, difficulty, playMode);
}

void PairsGame::onFieldLeft() {
    // Without this, `showField` would deal into the field that has been left instead of making a
    // new one.
    playField = nullptr;
    playMode == PLAYMODE_ARCADE ? showPlayModeMenu() : showDifficultyMenu();
}

void PairsGame::onRoundComplete(bool isLast, int score) {
    uiLayer_->add<RoundOverPopUp>(currentLevel, RoundResult::OnSelected{this, &PairsGame::onRoundOverSelected}, score,
                                  isLast, playMode == PLAYMODE_ARCADE);
}

void PairsGame::onRoundOverSelected(const std::string& action) {
    // Also tells `onLevelLoaded` to deal without a menu, so it has to be set before `loadLevel`.
    nextLevel = action == RoundOverPopUp::nextLevel;
    if (nextLevel) {
        ++currentLevel;
        // `onLevelLoaded` faded the bar out, so it must be made visible again for the next load.
        progressBar_->setAlpha(1);
        loadLevel();
    } else if (action == RoundOverPopUp::difficulty) {
        // `playField` is kept, so a new difficulty leads to the same level in the same field.
        showDifficultyMenu();
    } else {
        close();
    }
}

void PairsGame::destroy() {
    if (playField)
        playField->destroy();
}

} // namespace game::minigames::pairs
