/*
 * Runs one round of the match-three game from loading to the result. The game's own assets come
 * first; then the play field starts, while the scene behind it loads separately and fades in when
 * ready. Each frame is passed on to the play field, and points come back through addPoints to the
 * counter or the plain score. A new round is a new game object in the same parent, and the
 * clean-up undoes what the round changed outside itself.
 */
#include "game/minigames/match3/Match3Game.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/minigames/match3/Match3PlayField.hpp"
#include "game/minigames/match3/RoundOverPopUp.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/ShadowTextField.hpp"
#include "game/utils/Chance.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::minigames::match3 {
namespace {

constexpr double frameRate = 60;
/// In design pixels.
constexpr double scoreWidth = 120;
constexpr double scoreSize = 48;

} // namespace

Match3Game::Match3Game() {
    log("Match3 Round Start");
}

Match3Game::~Match3Game() = default;

void Match3Game::onAddedToStage() {
    rootInst->clearBG();
    _bgLevelIndex = randomBelow(rootInst->num_levels);
    addTitleAndCloseButton(this, "Match 3");
    const double inset = std::trunc(wid * 0.008);
    useCoins ? addCoinCounter({inset, inset}) : addScore({inset, inset});
    trackScreenView("match3Game");

    assetsManager->enqueue(Engine::includesPath("match3"));
    assetsManager->loadQueue(whenLoaded(&Match3Game::startRound));
}

void Match3Game::addCoinCounter(Point corner) {
    _coins = add<ui::CoinCounter>(0, "", useSilver);
    _coins->setScale(scaleFactor);
    _coins->setPosition(corner);
    coinsScoreTargetPos = _coins->targetPoint();
}

void Match3Game::addScore(Point corner) {
    _scoreContainer = add<Sprite>();
    _scoreContainer->setName("score");
    _score = make<ui::ShadowTextField>(_scoreContainer, scaled(scoreWidth), 0, 0, "0", scoreSize * scaleFactor, "",
                                       HAlign::Centre);
    // The pivot is the middle of the score, so that the pulse in addPoints grows evenly on all
    // sides. At scale 1 it is (60, 38.4), and adding it to a corner of (8, 8) keeps the box in
    // that corner.
    _scoreContainer->setPivot(Point{scoreWidth, scoreSize * 1.6} * (scaleFactor / 2));
    _scoreContainer->setPosition(corner + _scoreContainer->pivot());
}

Callback<double> Match3Game::whenLoaded(void (Match3Game::*step)()) {
    return {this, [this, step](double ratio) {
                // Earlier progress is ignored; the step follows the end of the load after a short
                // pause, and is bound to this screen.
                if (ratio == 1)
                    delayCall(pauseAfterLoading, {this, step});
            }};
}

void Match3Game::startRound() {
    // Tested before anything is built, since the board takes its measures from this texture.
    if (!assetsManager->hasTexture(Match3PlayField::measuredTexture))
        return giveUp();
    playfield = make<Match3PlayField>(*this);
    playfield->setPosition(wid / 2.0, wid * 0.2);
    playfield->setScale(wid / playfield->boardWidth());
    addChild(playfield);
    addShade();

    // Remembered before the change, so cleanUp can restore it.
    _oldFrameRate = Lifecycle::current().frameRate();
    Lifecycle::current().setFrameRate(frameRate);
    // The round does not wait for the backdrop.
    levelsLoader.loadLevelAssets(_bgLevelIndex, whenLoaded(&Match3Game::showBackdrop));
    scheduler().add(this);
}

// Keeps the title and the score readable over any picture.
void Match3Game::addShade() {
    const auto shade = make<Quad>(wid, playfield->y() / 1.5, 0x000000);
    for (const int lowerCorner : {2, 3})
        shade->setVertexAlpha(lowerCorner, 0);
    // At the very back for now; showBackdrop later inserts the picture at the same index and so
    // pushes the shade above it.
    addChildAt(shade, 0);
}

void Match3Game::showBackdrop() {
    // A missing picture is no reason to stop: the round goes on without one.
    if (!levelsLoader.background())
        return;
    const auto backdrop = makeBackdrop();
    addChildAt(backdrop, 0);
    scheduler().tweenFrom(backdrop, 0.5).alpha(0);
}

void Match3Game::advanceTime(double time) {
    playfield->update(time);
}

void Match3Game::addPoints(int amount) {
    score += amount;
    // Points can still arrive after the round has ended, and the open pop-up has to count them
    // too.
    if (popUp_)
        popUp_->addPoints(amount);
    if (useCoins)
        return _coins->receiveCoin(amount);
    _score->setText(std::to_string(score));
    _scoreContainer->setScale(1.3);
    scheduler().tweenTo(_scoreContainer, 0.3).scale(1);
}

void Match3Game::addFlyingCoin(Node* coin) {
    // Coins fly above everything on the screen, but below the pop-up once it is open.
    addChildAt(coin, popUp_ ? childIndex(popUp_) : numChildren());
}

void Match3Game::gameover() {
    log("Match3 coins won: " + std::to_string(score));
    popUp_ = add<RoundOverPopUp>(score, RoundResult::OnSelected{this, &Match3Game::onSelected});
}

void Match3Game::onSelected(const std::string& action) {
    if (action != RoundOverPopUp::playAgain)
        return close();
    // Fetched first, because destroy takes this game off its parent.
    Sprite* host = parent();
    destroy();
    host->add<Match3Game>();
}

void Match3Game::destroy() {
    removeFromParent(true);
}

void Match3Game::cleanUp() {
    scheduler().purge();
    // Empty when the round never started, and then the frame rate was not touched.
    if (_oldFrameRate)
        Lifecycle::current().setFrameRate(*_oldFrameRate);
    MiniGameScreen::cleanUp();
    assetsManager->removeTextureAtlas("match3_atlas");
}

} // namespace game::minigames::match3
