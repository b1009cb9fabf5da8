/*
 * Carries a round from its last move to leaving the game screen. Both ways in, begin and
 * beginAfterPractice, report the score and store the result before anything is shown, since the
 * game over overlay is built from that result. After a normal round a banner comes first, then
 * perhaps the preview's picture, then the overlay; practice goes to the overlay after a delay. The
 * overlay's answer comes back to onGameOver, which leaves for what follows.
 */
#include "game/screens/play/Ending.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/overlays/GameOverOverlay.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/screens/Game.hpp"
#include "game/screens/play/TiltPreview.hpp"
#include "game/torv/GameOverTorv.hpp"
#include "game/torv/TorvStartupFirst.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/IntroOutroAnim.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::screens::play {
namespace {

using platform::PlatformWrapper;
using ui::IntroOutroAnim;

void reportGameEnd() {
    if (Engine::inst->showPlatformAds)
        PlatformWrapper::getInstance()->enterGameScreen(PlatformWrapper::GAMESTATE_GAME_END);
}

} // namespace

Ending::Ending(Game& game, const Level& level, TiltPreview* preview) : game_(game), level_(level), preview_(preview) {}

void Ending::storeWin(int stars) {
    // Kept so that begin can hand this earlier result to storeOutcome when the same win is stored
    // again.
    stored_ = storeOutcome(level_, true, stars, game_.score());
}

void Ending::begin(Outcome outcome) {
    // A bonus level cannot be lost.
    won = outcome.won || level_.bonusTrainingMode;
    reportScore();
    result_ = storeOutcome(level_, won, outcome.stars, game_.score(), stored_ ? &*stored_ : nullptr);
    showBanner(outcome);
    // The event gets the true outcome, not the corrected one: a bonus round that ran out of time
    // is stored as won but tracked as not won.
    PlatformWrapper::getInstance()->trackEvent("game", level_.bonusTrainingMode ? "bonusRoundGameOver" : "gameOver",
                                               outcome.won);
    level_.logState(won ? "complete" : "failed");
    // A win is left to onGameOver, which reports the end only after the last level.
    if (!won)
        reportGameEnd();
}

void Ending::beginAfterPractice() {
    reportScore();
    // Practice always counts as won, with no stars.
    result_ = storeOutcome(level_, true, 0, game_.score());
    startTimeout(Game::MENU_OVERLAY_DELAY, {this, &Ending::loadGameOver});
}

void Ending::reportScore() {
    if (Engine::inst->showPlatformAds)
        PlatformWrapper::getInstance()->submitScore(level_.scoreBoard(), game_.score(), "");
}

void Ending::showBanner(const Outcome& outcome) {
    // Runs when the banner is done, so it reads the members and captures nothing of the outcome,
    // which is only a reference.
    const auto afterwards = [this] {
        // The picture is a reward for a regular win; a loss, a bonus level or a missing preview
        // goes straight to the overlay.
        if (preview_ && won && !level_.bonusTrainingMode)
            preview_->show3DImage({this, &Ending::loadGameOver});
        else
            loadGameOver();
    };
    // The text and the style are chosen apart: a win with the time used up says "Time is up!" in
    // the style of success.
    game_.add<IntroOutroAnim>(outcome.won && !outcome.timesUp ? "All items found!" : "Time is up!",
                              Callback<>{this, afterwards},
                              outcome.won ? IntroOutroAnim::BONUS_LEVEL_SUCCESS : IntroOutroAnim::BONUS_LEVEL_TIME_OUT);
}

void Ending::loadGameOver() {
    game_.closeOverlays();
    gameOverOverlay = game_.add<overlays::GameOverOverlay>(Callback<bool>{this, &Ending::onGameOver},
                                                           Callback<>{&game_, &Game::loadMainMenu}, result_);
    if (!level_.useTorvale)
        return;
    // Training mode gets the game over view even when nobody is logged in.
    if (Root::inst->torv->loggedIn() || level_.trainingMode)
        game_.add<torv::GameOverTorv>();
    else
        game_.add<torv::TorvStartupFirst>(false);
}

void Ending::showGameOverAds() {
    // Does nothing before the overlay is made or after it has been taken off.
    if (gameOverOverlay && gameOverOverlay->parent())
        gameOverOverlay->showAds();
}

void Ending::onGameOver(bool hasWon) {
    // A loss has been reported by begin already, so only a win on the last level is left.
    if (hasWon && level_.isLast())
        reportGameEnd();
    game_.leave(advanceAfter(level_, hasWon));
}

} // namespace game::screens::play
