/*
 * Lays out the result of a level from top to bottom, then starts the coin count and the ads.
 * readRecord comes first, as it decides whether stars and a score line are shown. The buttons
 * depend on the result, the map mode and whether this is the last level. Trying again, going on
 * and the main menu each remove the overlay and then call back to the owner, while completion only
 * sends an event.
 */
#include "game/overlays/GameOverOverlay.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/overlays/AdDummy.hpp"
#include "game/overlays/TokensLevelUnlock.hpp"
#include "game/screens/Game.hpp"
#include "game/screens/play/Progress.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/ui/ThreeStarsRatingGFX.hpp"
#include "game/utils/AdController.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/log.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::overlays {
namespace {

using utils::DrawUtils;

constexpr double buttonHeight = 60;
constexpr double countUpDelay = 0.25;

} // namespace

GameOverOverlay::GameOverOverlay(Callback<bool> onContinue, Callback<> toMainMenu, const LevelResult& result)
    : callback(std::move(onContinue)), onMainMenu(std::move(toMainMenu)), result_(result), score(result.score),
      won(result.won), currentLevel(result.level), trainingMode(Root::TRAINING_MODE) {
    // The screens of the partner edition go above this one; when they leave, the key must not leave the level.
    keepBackKey();
    setup(static_cast<int>(hei * 0.09));
    if (!gameInsideConfigurator && !debugMode)
        won ? sound_mgr->playGameOverWon() : sound_mgr->playGameOverFail();
    animateIn();
    trackScreenView("gameOver");
}

void GameOverOverlay::createContent() {
    readRecord();
    log(fmt::format("GAME OVER SCREEN | {}  useCoins:{} config.lock_levels:{}", isRewardedVideoAvailable, useCoins,
                    config->lock_levels));

    moveBelow(contentLevel->add<AdDummy>(wid, scaled(85), 0));
    addTitle();
    if (level_vo && !isBonusLevel)
        addStars();
    if (!isBonusLevel)
        addScoreLine();
    if (useCoins)
        addCoins();
    addButtons();

    countUpCoins();
    if (!useTorvale)
        showAds();
}

void GameOverOverlay::readRecord() {
    // Stays null outside the map mode, which leaves out the stars and makes isBonusLevel false, so
    // the score line is shown.
    level_vo = levelsMapMode ? screens::play::recordOf(currentLevel) : nullptr;
    isBonusLevel = level_vo && level_vo->playmode == Root::GAME_MODE_BONUS;
}

void GameOverOverlay::addTitle() {
    // Training is tested first, so even a failed training round reads as a good job.
    const char* text = trainingMode ? "Good Job!" : won ? "Level Complete!" : "Level Failed";
    const auto title = DrawUtils::createTitleLabel(contentLevel, 0, nextY, wid, text, 52 * scaleFactor);
    moveBelow(title);
    enter(title).x(-wid);
}

void GameOverOverlay::addStars() {
    contentLevel->add<ui::ThreeStarsRatingGFX>(wid, scaled(54), level_vo->stars)->setY(nextY);
    // The stars are placed by hand, so this step must match the height passed above; no gap
    // follows.
    nextY += scaled(54);
}

void GameOverOverlay::addScoreLine() {
    // The line reads, for example, "Score: 120 / Best Score: 300", or "Score: 350 - New
    // Highscore!" without the old best.
    const std::string best =
        result_.isHighScore ? " - New Highscore!" : " / Best Score: " + std::to_string(result_.highScore);
    const auto line = DrawUtils::createTitleLabel(contentLevel, 0, nextY, wid, "Score: " + std::to_string(score) + best,
                                                  30 * scaleFactor);
    moveBelow(line, vMargin);
    enter(line).y(line->y() - line->height());
}

void GameOverOverlay::addCoins() {
    // Marks where the coin rows start, so that only they slide in: with 3 children before and 5
    // after, those at 3 and 4.
    const int first = contentLevel->numChildren();
    addCoinRows(result_.coinsEarned, 0, result_.balanceBefore);
    nextY += vMargin;
    for (int index = first; index < contentLevel->numChildren(); ++index)
        slideIn(contentLevel->childAt(index), wid);
}

void GameOverOverlay::addButtons() {
    const int wide = static_cast<int>(0.8 * contentWid);
    const int narrow = static_cast<int>(0.65 * wide);
    const bool lastLevel = screens::Game::lastLevel;

    if (won && offersVideoButton())
        placeButton(createVideoButton(wide, scaled(buttonHeight), "Watch an ad for "), wide);
    // A lost level can only be tried again, even when it is the last. On the map a won level goes
    // on through the owner; without the map the last level leads to completion, and the others to
    // the next level, which may be locked.
    if (!won)
        addButton("Try Again", wide, &GameOverOverlay::goOn);
    else if (levelsMapMode)
        addButton("Continue", narrow, &GameOverOverlay::goOn);
    else if (lastLevel)
        addButton("Continue", narrow, &GameOverOverlay::showCompletion);
    else
        addButton("Next Level", narrow, &GameOverOverlay::nextLevel);
    if (!levelsMapMode && !lastLevel)
        addButton("Main Menu", narrow, &GameOverOverlay::mainMenu);
}

void GameOverOverlay::addButton(const std::string& label, int width, void (GameOverOverlay::*action)()) {
    placeButton(make<ui::MenuButton>(width, scaled(buttonHeight), label, buttonLabelSize,
                                     Callback<const std::string&>{this, action}, false, true),
                width);
}

void GameOverOverlay::placeButton(ui::MenuButton* button, int width) {
    contentLevel->addChild(button);
    button->setPosition((wid - width) / 2, nextY);
    nextY += scaled(buttonHeight) + vMargin;
}

void GameOverOverlay::countUpCoins() {
    if (!useCoins)
        return;
    // tokensEarned is read when the timer fires, not when it is started.
    startTimeout(countUpDelay, {this, [this] { totalCoinsCounter->showCoinsRewardAnim(tokensEarned); }});
}

void GameOverOverlay::showAds() {
    if (!showPlatformAds)
        return;
    showAdd();
    // The rewarded video takes the place of the ordinary ad. A level that earned no coins, or a
    // config with video buttons, gets the ordinary one.
    if (useCoins && isRewardedVideoAvailable && tokensEarned > 0 && !config->ad_useAdVideoButtons) {
        log("Show Reward video");
        tripleScoreAd();
    } else {
        utils::AdController::show(utils::AdController::AD_AFTER_LEVEL);
    }
}

void GameOverOverlay::goOn() {
    removeFromParent(true);
    callback(won);
}

void GameOverOverlay::nextLevel() {
    if (screens::play::isLocked(currentLevel + 1)) {
        rootInst->unlockScreenInitiatorID = "levels";
        // The offer goes on the parent, beside this overlay, which stays until the level is open.
        parent()->add<TokensLevelUnlock>(Callback<>{this, &GameOverOverlay::goOnIfOpen},
                                         screens::play::recordOf(currentLevel + 1));
    }
    // Where levels cost nothing, the offer has unlocked this one without asking.
    goOnIfOpen();
}

void GameOverOverlay::goOnIfOpen() {
    // For one press this can run twice, straight away and when the offer closes. Once goOn has
    // removed the overlay there is no stage, so the callback is not called again.
    if (stage() && !screens::play::isLocked(currentLevel + 1))
        goOn();
}

void GameOverOverlay::showCompletion() {
    dispatchEventWith(navigation::complete, true);
}

void GameOverOverlay::mainMenu() {
    removeFromParent(true);
    onMainMenu();
}

void GameOverOverlay::cleanUp() {
    hideCrossPromoAd();
    ResultOverlay::cleanUp();
}

} // namespace game::overlays
