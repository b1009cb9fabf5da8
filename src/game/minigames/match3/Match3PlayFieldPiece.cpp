/*
 * Moves one gem or coin through two phases. On the board, update drops or slides it to its target,
 * and the BUSY and READY events tell the field when it sets off and when it rests. With remove it
 * changes its parent at once, waits, and is then taken along a curve by a scheduler tween until
 * endFlight disposes of it. It reports ready as that flight begins, so the board can close up
 * while the piece is still in the air.
 */
#include "game/minigames/match3/Match3PlayFieldPiece.hpp"

#include "game/Root.hpp"
#include "game/minigames/match3/Match3Game.hpp"
#include "game/minigames/match3/Match3Particles.hpp"
#include "game/minigames/match3/Match3PlayField.hpp"
#include "game/minigames/match3/OrdinalLabel.hpp"
#include "game/ui/CoinLook.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/Chance.hpp"
#include "runtime/assets/AssetManager.hpp"

namespace game::minigames::match3 {
namespace {

constexpr double framesPerSecond = 24;
/// A wiggle goes to and fro between these frames.
constexpr int _bottomFrame = 7;
constexpr int _topFrame = 13;
constexpr double gravity = 2000;
constexpr double sparkleDistance = 20;
constexpr int splintersOfAGem = 4;

Point jitter() {
    return {randomBetween(-20, 20), randomBetween(-20, 20)};
}

} // namespace

// game.playfield must already be set, because the scale, and with it both top speeds, is read from
// there.
Match3PlayFieldPiece::Match3PlayFieldPiece(double x, double yStart, double yEnd, int item, int pieceId,
                                           Match3Game& game)
    : id(pieceId), _item(item), targetX(x), targetY(yEnd), game_(game), spriteScale_(game.playfield->spriteScale) {
    const std::string frames = isCoin() ? ui::CoinLook::current().frames : "piece" + std::to_string(_item) + "/diamond";
    clip_ = add<MovieClip>(Root::assets->getTextures(frames), framesPerSecond);
    clip_->alignPivot();
    clip_->pause();
    clip_->setCurrentFrame(defaultFrame());
    scheduler().add(clip_);

    setPosition(x, yStart);
    setScale(0.9);
    setTouchable(false);
    setName(std::to_string(id));
    scheduleSparkle();
}

// Must lie between _bottomFrame and _topFrame, as a wiggle ends by itself only on this frame.
int Match3PlayFieldPiece::defaultFrame() const {
    return isCoin() ? 7 : 10;
}

// The flag makes BUSY and READY alternate, so a piece that is removed or swapped while already
// busy is not counted twice by the field.
void Match3PlayFieldPiece::setBusy() {
    if (!std::exchange(isBusy, true))
        dispatchEventWith(EVENT_BUSY);
}

void Match3PlayFieldPiece::setReady(const std::string& sound) {
    if (std::exchange(isBusy, false))
        dispatchEventWith(EVENT_READY, false, sound);
}

void Match3PlayFieldPiece::scheduleSparkle() {
    nextSparkle_ = delayCall(randomBetween(2, 27), {this, &Match3PlayFieldPiece::sparkle});
}

void Match3PlayFieldPiece::sparkle() {
    const Point where = position() + randomStep(sparkleDistance);
    if (y() > 0) // not while it waits unseen above the board
        game_.playfield->particles->shine(where.x, where.y);
    scheduleSparkle();
}

void Match3PlayFieldPiece::start(double delay) {
    if (y() == targetY)
        return;
    setBusy();
    speed_ = 0;
    fallWait_ = delay;
    step_ = delay > 0 ? Step::Waiting : Step::Falling;
}

void Match3PlayFieldPiece::fallTo(double y) {
    targetY = y;
    start();
}

void Match3PlayFieldPiece::swapTo(double x, double y, bool upperPiece) {
    setBusy();
    if (upperPiece)
        parent()->addChild(this);
    targetX = x;
    targetY = y;
    step_ = Step::Swapping;
}

void Match3PlayFieldPiece::update(double deltaTime) {
    if (wiggle_.on)
        wiggle(deltaTime);
    switch (step_) {
    case Step::Waiting:
        fallWait_ -= deltaTime;
        if (fallWait_ <= 0)
            step_ = Step::Falling;
        return;
    case Step::Falling:
        return fall(deltaTime);
    case Step::Swapping:
        return slide(deltaTime);
    case Step::None:
        return;
    }
}

void Match3PlayFieldPiece::fall(double seconds) {
    speed_ = std::min(speed_ + gravity * spriteScale_ * seconds, _maxFallSpeed);
    moveBy(0, speed_ * seconds);
    if (y() >= targetY)
        arrive("match3_stone");
}

// Straight at the target, because a finger may have pulled the piece off its row or column.
void Match3PlayFieldPiece::slide(double seconds) {
    const Point way = target() - position();
    const double step = _maxSwapSpeed * seconds;
    // Also catches a distance of 0, which would be a divisor below. With a spriteScale_ of 1, a
    // way of 48 units takes 0.24 s.
    if (step >= way.length())
        return arrive();
    setPosition(position() + way * (step / way.length()));
}

void Match3PlayFieldPiece::arrive(const std::string& sound) {
    setPosition(target());
    step_ = Step::None;
    // Comes last, because it can set off the next cascade step at once, and that may give this
    // very piece a new target or take it away.
    setReady(sound);
}

void Match3PlayFieldPiece::startWiggle(double timeSeconds) {
    wiggle_.on = true;
    wiggle_.secondsLeft = timeSeconds;
    wiggle_.frame = defaultFrame();
}

void Match3PlayFieldPiece::wiggle(double seconds) {
    wiggle_.secondsLeft -= seconds;
    wiggle_.frame += wiggle_.framesPerSecond * seconds;
    if (wiggle_.frame > _topFrame || wiggle_.frame < _bottomFrame) {
        // Brought back to the limit, or the next frame could still be outside and turn the wiggle
        // round again.
        wiggle_.frame = wiggle_.frame > _topFrame ? _topFrame : _bottomFrame;
        wiggle_.framesPerSecond = -wiggle_.framesPerSecond;
    }
    clip_->setCurrentFrame(static_cast<int>(wiggle_.frame));
    // Runs on past its time until the default frame shows, so the picture does not jump.
    wiggle_.on = wiggle_.secondsLeft >= 0 || clip_->currentFrame() != defaultFrame();
}

void Match3PlayFieldPiece::stopWiggle() {
    wiggle_.on = false;
    clip_->setCurrentFrame(defaultFrame());
}

void Match3PlayFieldPiece::markAsSelected() {
    if (!parent())
        return;
    // A wiggle still running would overwrite the frames of the playing clip.
    stopWiggle();
    parent()->addChild(this);
    clip_->play();
}

void Match3PlayFieldPiece::unmarkAsSelected() {
    if (!parent())
        return;
    stopWiggle();
    clip_->pause();
}

void Match3PlayFieldPiece::remove(double disposeTimeOut, bool force, int multiplier) {
    if (force) {
        // A piece that is still busy has to be taken off the field's count, or the cascade would
        // go on waiting for it.
        setReady();
        return removeFromParent(true);
    }
    _multiplier = multiplier;
    setBusy();
    step_ = Step::None;
    nextSparkle_.cancel();
    // Both change the parent right away, so pieceWithId no longer finds the piece, and a second
    // run that shares it passes over it.
    isCoin() ? planFlightToCounter() : planTumble();
    clip_->setFps(randomBetween(30, 60));
    clip_->play();
    delayCall(disposeTimeOut, {this, &Match3PlayFieldPiece::startFlight});
}

void Match3PlayFieldPiece::planTumble() {
    game_.playfield->childByName<Sprite>(Match3PlayField::flyingLayerName)->addChild(this);
    const Point turn = position() + jitter();
    flightPath_ = {position(), turn, turn + jitter(), position()};
    flightSeconds_ = randomBetween(0.4, 0.6);
}

void Match3PlayFieldPiece::planFlightToCounter() {
    // Worked out while the piece still hangs in the field. Position and scale are converted so
    // that the coin looks the same under its new parent: 0.9 in a field scaled by 0.5 becomes
    // 0.45.
    const Point from = game_.globalToLocal(parent()->localToGlobal(position()));
    const Point to = game_.coinsScoreTargetPos;
    setScale(scale() * game_.playfield->scale());
    setPosition(from);
    game_.addFlyingCoin(this);
    // The third point lies straight below the counter, at (300, 80) for a target at (300, 40), so
    // the coin comes in from beneath.
    flightPath_ = {from, from + Point{randomBetween(-100, 100), -50}, {to.x, 2 * to.y}, to};
    flightSeconds_ = 1;
}

void Match3PlayFieldPiece::setBezierT(double t) {
    bezierT_ = t;
    setPosition(flightPath_.getValue(t));
}

void Match3PlayFieldPiece::startFlight() {
    scheduler()
        .tweenTo(this, flightSeconds_)
        .value(0, 1, {this, &Match3PlayFieldPiece::setBezierT})
        .scale(isCoin() ? 0.4 : 0)
        .rotation(randomBetween(-6, 6))
        .ease(Ease::CubicIn)
        .onComplete({this, &Match3PlayFieldPiece::endFlight});
    setReady();
    if (!isCoin())
        burst();
}

void Match3PlayFieldPiece::burst() {
    Match3PlayField& field = *game_.playfield;
    // Only the first piece taken from a second or later run has a multiplier above 1; the other
    // gems just splinter.
    if (_multiplier <= 1 || game_.useCoins)
        return field.particles->explode(x(), y(), splintersOfAGem);
    field.add<OrdinalLabel>(_multiplier, position());
    field.particles->explode(x(), y());
    ui::SoundManager::getInstance()->playSFX("match3_win", ui::SoundManager::mediumVolume);
}

void Match3PlayFieldPiece::endFlight() {
    if (isCoin())
        game_.addPoints(1);
    remove(0, true);
}

} // namespace game::minigames::match3
