/*
 * Lays out the board for one round and runs its clock. Reaching the stage builds the board and its
 * pieces, but they hang still until the count-down calls startPlay, which clears paused and starts
 * the timer. From then on update drives the hints, the search for missed runs and the movement of
 * the pieces, whose ready events carry the cascade on. When the timer runs out, a cascade under
 * way may still finish before the state becomes STATE_TIMEUP.
 */
#include "game/minigames/match3/Match3PlayField.hpp"

#include "game/Root.hpp"
#include "game/minigames/match3/Match3CheckeredBackground.hpp"
#include "game/minigames/match3/Match3CountDown.hpp"
#include "game/minigames/match3/Match3Game.hpp"
#include "game/minigames/match3/Match3Particles.hpp"
#include "game/minigames/match3/Match3PlayFieldPiece.hpp"
#include "game/minigames/match3/Match3Timer.hpp"
#include "game/minigames/match3/Match3TimesUp.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/ArrayUtils.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/input/TouchEvent.hpp"

namespace game::minigames::match3 {
namespace {

using ui::SoundManager;

/// How far a beam reaches over the board, and over the time bar.
constexpr double boardOverlap = 3;
constexpr double barOverlap = 1;

constexpr double secondsBeforeHint = 4;
constexpr double wiggleSeconds = 1;
constexpr double secondsBetweenMissedRunChecks = 1;
constexpr double secondsToSettle = 1.5;
constexpr double ticTacVolume = 10;

Match3SwapLogic makeBoard(bool withCoins) {
    constexpr int columns = Match3PlayField::piecesHor;
    constexpr int rows = Match3PlayField::piecesVer;
    if (withCoins)
        return {columns, rows, {Match3PlayFieldPiece::coinItem, 1, 2, 3, 4}, {3, 8, 8, 8, 8}};
    return {columns, rows, {1, 2, 3, 4, 5}, {8, 8, 8, 8, 8}};
}

} // namespace

Match3PlayField::Match3PlayField(Match3Game& game)
    : pieceSize(Root::assets->getTexture(measuredTexture)->frameWidth()), game_(game) {
    // Later children are drawn over earlier ones, so taken gems tumble behind the pieces still on
    // the board, while the frame, the count-down and the particles lie above both.
    add<Match3CheckeredBackground>(boardWidth(), boardHeight(), piecesHor, piecesVer);
    add<Sprite>()->setName(flyingLayerName);
    _piecesSprite = add<Sprite>();
    _piecesSprite->setName("_piecesSprite");
    // Hides new pieces while they wait and fall above the top edge.
    _piecesSprite->setClipRect({0, 0, boardWidth(), boardHeight()});
    addFrame();
    countDown_ = add<Match3CountDown>();
    centreOnBoard(countDown_);
    particles = add<Match3Particles>();

    on(Event::addedToStage, {this, &Match3PlayField::onAddedToStage});
    on(Event::removedFromStage, {this, &Match3PlayField::onRemovedFromStage});
    // playingTicTac stays set, so that activating the game again takes up the ticking where it was
    // due.
    Lifecycle::current().deactivated.connect({this, [] { SoundManager::getInstance()->stopTicTac(); }});
    Lifecycle::current().activated.connect({this, &Match3PlayField::resumeTicTac});
}

Match3PlayField::~Match3PlayField() = default;

// Three beams: above the board, between the board and the time bar, and below the bar's dark track.
void Match3PlayField::addFrame() {
    const auto addBeam = [this](double top) {
        const auto beam = add<Image>(Root::assets->getTexture("header"));
        beam->scaleToWidth(boardWidth());
        beam->setY(top);
        return beam;
    };
    const auto upper = addBeam(boardOverlap);
    // addBeam places the top edge; lifting the beam by its own height leaves its lower edge 3
    // units inside the board.
    upper->moveBy(0, -upper->height());
    const auto middle = addBeam(boardHeight() - boardOverlap);
    // Its position is needed here for the track and the lowest beam. It becomes a child only in
    // onAddedToStage and so lies over the track.
    timer_ = make<Match3Timer>(boardWidth(), Callback<>{this, &Match3PlayField::onTimesUp},
                               Callback<>{this, &Match3PlayField::onHurryUp});
    timer_->setY(middle->bounds().bottom() - barOverlap);
    addChild(
        utils::DrawUtils::createQuadFromRect({0, timer_->y(), boardWidth(), Match3Timer::barHeight}, 0x000000, 0.7));
    addBeam(timer_->y() + Match3Timer::barHeight - barOverlap);
}

void Match3PlayField::centreOnBoard(Node* announcement) const {
    announcement->setScale(spriteScale);
    announcement->setPosition(boardWidth() / 2, boardHeight() / 2);
}

void Match3PlayField::onAddedToStage() {
    setPivotX(boardWidth() / 2);
    // Has to exist before addPieces, which reads its newPieces.
    board_ = makeBoard(game_.useCoins);
    state_ = STATE_INIT;
    addPieces();
    listenForTouches(this, {this, &Match3PlayField::onTouch});
    countDown_->startCountdown({this, &Match3PlayField::startPlay});
    addChild(timer_);
}

void Match3PlayField::onRemovedFromStage() {
    SoundManager::getInstance()->stopTicTac();
    endOwned();
}

void Match3PlayField::dispose() {
    log("dispose Match3Playfield");
    if (board_)
        board_->dispose();
    removeChildren(true);
    Sprite::dispose();
}

void Match3PlayField::startPlay() {
    paused = false;
    timer_->startCountdown();
}

void Match3PlayField::onHurryUp() {
    playingTicTac = true;
    resumeTicTac();
}

void Match3PlayField::resumeTicTac() const {
    if (playingTicTac)
        SoundManager::getInstance()->playTicTac(ticTacVolume);
}

void Match3PlayField::onTimesUp() {
    SoundManager::getInstance()->stopTicTac();
    playingTicTac = false;
    _timesUp = true;
    mouseTouchUp();
    centreOnBoard(add<Match3TimesUp>(Callback<>{&game_, &Match3Game::gameover}));
    SoundManager::getInstance()->playSFX("match3_timeup");
}

void Match3PlayField::update(double deltaTime) {
    for (double* throttle : {&landingThrottle_, &shatterThrottle_})
        *throttle = std::max(*throttle - deltaTime, 0.0);
    if (paused)
        return;
    if (_timesUp && state_ != STATE_TIMEUP)
        settleAfterTimeUp(deltaTime);
    if (hintWhenDue(deltaTime))
        return;
    takeMissedRuns(deltaTime);

    // A copy, because a piece that comes to rest can start the next cascade step in the middle of
    // the loop, and that adds pieces to this layer or moves taken ones to another.
    const std::vector<Node*> pieces = _piecesSprite->children();
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        static_cast<Piece*>(*piece)->update(deltaTime);
}

void Match3PlayField::settleAfterTimeUp(double seconds) {
    // A running cascade sets the rest back to 0: if a run is taken after 1.4 quiet seconds, the
    // full 1.5 seconds have to pass again.
    restSinceTimeUp_ = state_ == STATE_INIT || state_ == STATE_READY ? restSinceTimeUp_ + seconds : 0;
    if (restSinceTimeUp_ > secondsToSettle)
        state_ = STATE_TIMEUP;
}

bool Match3PlayField::hintWhenDue(double seconds) {
    _timeSinceLastCombo += seconds;
    if (_timeSinceLastCombo <= secondsBeforeHint)
        return false;
    _timeSinceLastCombo = 0;
    const Match3SwapLogic::Ids moves = board_->possibleMoves();
    if (moves.empty())
        return false;
    // Keeps to the piece hinted last as long as it still has a move: after 12, the moves 5, 12 and
    // 30 give 12 again, while 5 and 30 lead to a random choice.
    const bool again = utils::ArrayUtils::contains(moves, _lastHintPiece) > 0;
    if (!again)
        _lastHintPiece = moves[utils::ArrayUtils::randomIndex(moves.size())];
    if (Piece* piece = pieceWithId(_lastHintPiece))
        piece->startWiggle(wiggleSeconds);
    return again;
}

// Undoing a swap that was made during a cascade can complete a run that no step of the cascade looks for.
void Match3PlayField::takeMissedRuns(double seconds) {
    untilMissedRunCheck_ -= seconds;
    if (untilMissedRunCheck_ > 0)
        return;
    // The wait starts anew even when the state forbids the check, so a busy board is asked again a
    // second later and not at the next frame.
    untilMissedRunCheck_ = secondsBetweenMissedRunChecks;
    if (state_ == STATE_READY)
        checkCombos();
}

} // namespace game::minigames::match3
