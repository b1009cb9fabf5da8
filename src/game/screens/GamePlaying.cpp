// The play screen while a level is played: taps, hints, pauses, the bonus round and the ways a level ends.

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/overlays/BonusModeOverlay.hpp"
#include "game/overlays/InGameMenuOverlay.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/screens/Game.hpp"
#include "game/screens/play/EnlargedTile.hpp"
#include "game/screens/play/Progress.hpp"
#include "game/screens/play/Scene.hpp"
#include "game/torv/TicketDispenser.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/PenaltyPoint.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/ui/panel/GamePanel.hpp"
#include "game/utils/ArrayUtils.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/storage/Transaction.hpp"

namespace game::screens {
namespace {

/// Without a bonus round to follow, the level ends when the last tile has gone.
constexpr double lastTileSeconds = 1;

} // namespace

void Game::onBGTap(Point location) {
    if (isGameOver || touchDisabled)
        return;
    scaledUpGFX->hide();
    ui::SceneItem* item =
        container->identifyClickedObjViaBounds(location, std::bind_front(&Game::isCorrectGuess, this));
    if (!item)
        return showPenalty(location);
    if (tickets_ && Root::inst->torv->loggedIn() && Engine::ONLINE)
        tickets_->itemGuessed();
    item->isOn = false;
    item->onFound();
    gamePanel->itemFound();
    onItemSelected(item);
}

bool Game::isCorrectGuess(const ui::SceneItem* item) const {
    return gamePanel->isCorrect(item);
}

void Game::showPenalty(Point location) {
    ui::SoundManager::getInstance()->playPickupWrongSFX();
    if (!wrongTaps_.add())
        return;
    ui::PenaltyPoint::showPenalty(location);
    gamePanel->setScore(level_.scoreAfterPenalty(score()));
}

void Game::onItemSelected(ui::SceneItem* item) {
    if (level_.asksOneByOne() && item != gamePanel->currentSceneItem())
        return;
    const int points = level_.pointsFor(bonusMode);
    gamePanel->setScore(score() + points);
    container->showFind(item, points);
    if (level_.bonusTrainingMode)
        container->showCoinBurst(item);
    // A tile fades its own item, in step with its going.
    level_.asksOneByOne() ? item->fadeOut() : item->removeBackLayer();

    gamePanel->takeFound(item);
    if (!level_.asksOneByOne() && !bonusMode && gamePanel->items2guess().empty()) {
        item->stopAnim();
        onAllFound();
    }
}

void Game::onAllFound() {
    if (!level_.useProgressBar) {
        play::openNextLevel(level_);
        startTimeout(lastTileSeconds, {this, [this] { showGameOver(true); }});
        return;
    }
    // The level is won now. Whoever leaves during the bonus round keeps the win; the round's end adds to it.
    {
        const runtime::storage::Transaction together;
        play::openNextLevel(level_);
        ending_->storeWin(level_.starsFor(score(), wrongTaps_.penaltyPoints));
    }
    gamePanel->pauseForBonusRound();
    startTimeout(MENU_OVERLAY_DELAY, {this, &Game::announceBonusRound});
}

void Game::toggleScaledUpDisplay(ui::panel::GuessItem* guessItem) {
    scaledUpGFX->toggle(guessItem);
}

std::optional<Point> Game::showRandomScaledUpGuessItem(bool closeAll) {
    if (!closeAll)
        return scaledUpGFX->openAnother(gamePanel->items2guess());
    scaledUpGFX->slideAway();
    return {};
}

void Game::showHint() {
    platform::PlatformWrapper::getInstance()->trackEvent("game", "showHint", Root::inst->storage->hintsLeft());
    container->returnToFit({this, &Game::highlightHint});
}

void Game::highlightHint() {
    if (const auto tile = utils::ArrayUtils::random(gamePanel->items2guess()))
        container->highlight((*tile)->sceneItem);
}

void Game::showMenu() {
    log("Click Game Settings");
    add<overlays::InGameMenuOverlay>(Callback<>{this, &Game::loadMainMenuFromPanel},
                                     Callback<>{this, &Game::closeInGameMenuOverlay});
    pauseGame();
}

void Game::closeInGameMenuOverlay() {
    closeOverlays();
    resumeGame();
}

void Game::loadMainMenuFromPanel() {
    logGameState("exit (with menu button)");
    loadMainMenu();
}

void Game::closeOverlays() {
    for (Node* child : children())
        if (dynamic_cast<overlays::Overlay*>(child))
            removeChild(child, true);
}

void Game::pauseGame() {
    paused_ = true;
    if (tickets_)
        tickets_->pause();
    updateClock();
}

void Game::resumeGame() {
    paused_ = false;
    if (tickets_)
        tickets_->resume();
    updateClock();
}

/// Time runs only while nothing holds it, so coming back to the application does not end a pause.
void Game::updateClock() {
    if (!gamePanel)
        return;
    if (paused_ || isGameOver || gamePanel->pausedToStartBonusRound || Lifecycle::current().suspended()) {
        gamePanel->pauseCountDown();
    } else {
        gamePanel->resumeCountDown();
        gamePanel->onResume();
    }
}

void Game::announceBonusRound() {
    add<overlays::BonusModeOverlay>(Callback<>{this, &Game::startBonusRound});
}

void Game::startBonusRound() {
    closeOverlays();
    bonusMode = true;
    gamePanel->startBonusRound();
    resumeGame();
}

void Game::onTimeOut() {
    ui::SoundManager::getInstance()->stopTicTac();
    showGameOver(bonusMode);
}

void Game::showGoodJobOverlay() {
    if (level_.trainingMode)
        ending_->beginAfterPractice();
    else
        showGameOver(true);
}

void Game::showGameOver(bool won) {
    if (std::exchange(isGameOver, true))
        return;
    removeTickets();
    closeOverlays();
    scaledUpGFX->hide();
    gamePanel->stopTimerCountdown();
    gamePanel->clean();
    pauseGame();
    ending_->begin({won, gamePanel->timesUp(), level_.starsFor(score(), wrongTaps_.penaltyPoints)});
}

} // namespace game::screens
