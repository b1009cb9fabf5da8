/*
 * Carries a cascade from step to step. A step sets pieces moving and leaves in state_ what comes
 * next, and onPieceReady does that once busyCounter is back at 0. Runs found by checkCombos are
 * taken by removeCombos, movePieces closes the holes and adds new pieces, and the check follows
 * again until it finds nothing. A swap enters the same loop and is undone if neither of its pieces
 * is taken.
 */
#include "game/minigames/match3/Match3Game.hpp"
#include "game/minigames/match3/Match3PlayField.hpp"
#include "game/minigames/match3/Match3PlayFieldPiece.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/Chance.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/motion/FrameScheduler.hpp"

#include <array>

namespace game::minigames::match3 {
namespace {

using ui::SoundManager;

/// The lowest new piece of a column starts so far above the board.
constexpr double dropHeight = 64;
constexpr double longestStagger = 0.02;
constexpr double firstRemovalDelay = 0.01;
/// Between the pieces of a run as they leave, and between the runs.
constexpr double removalInterval = 0.1;
constexpr double secondsBetweenSounds = 0.1;
constexpr int pointsPerPiece = 5;

/// Whether a sound may play now; if so, the next has to wait.
bool passes(double& throttle) {
    if (throttle > 0)
        return false;
    throttle = secondsBetweenSounds;
    return true;
}

void playWin() {
    SoundManager::getInstance()->playSFX("match3_win", SoundManager::mediumVolume);
}

} // namespace

Match3PlayFieldPiece* Match3PlayField::pieceWithId(int id) const {
    return _piecesSprite->childByName<Piece>(std::to_string(id));
}

Point Match3PlayField::centreOfSquare(int pieceId) const {
    // Squares count from 0, so column 2 in row 0 has its centre at 2.5 and 0.5 squares.
    return (board_->getPosFor(pieceId).value() + Point{0.5, 0.5}) * pieceSize;
}

void Match3PlayField::addPieces() {
    std::array<double, piecesHor> startHeights;
    startHeights.fill(-dropHeight);
    double delay = 0;
    for (const int id : board_->newPieces) {
        const Point centre = centreOfSquare(id);
        // Each column stacks its own new pieces: the first starts at -64, the second somewhere
        // from -96 to -128. A centre at 2.5 squares is cut down to index 2.
        double& startHeight = startHeights[static_cast<std::size_t>(centre.x / pieceSize)];
        const auto piece =
            _piecesSprite->add<Piece>(centre.x, startHeight, centre.y, board_->getItemFor(id), id, game_);
        startHeight -= randomBetween(dropHeight, dropHeight / 2);
        // Listen before start, which can send EVENT_BUSY at once; missing it would leave
        // busyCounter too low.
        piece->on(Piece::EVENT_BUSY, {this, [this] { ++busyCounter; }});
        piece->on(Piece::EVENT_READY, {this, &Match3PlayField::onPieceReady});
        piece->start(delay);
        delay += randomBetween(0, longestStagger);
    }
}

void Match3PlayField::onPieceReady(Event& event) {
    if (const std::string sound = event.text(); !sound.empty() && passes(landingThrottle_))
        SoundManager::getInstance()->playSFX(sound);
    busyCounter = std::max(busyCounter - 1, 0);
    if (busyCounter > 0)
        return;
    if (state_ == STATE_MOVEPIECES)
        movePieces();
    else if (state_ == STATE_CHECKCOMBOS)
        checkCombos();
}

void Match3PlayField::movePieces() {
    if (!board_->move()) {
        state_ = STATE_READY;
        return;
    }
    for (const int id : board_->movedPieces) {
        if (Piece* piece = pieceWithId(id))
            piece->fallTo(centreOfSquare(id).y);
        else
            trace("movePieces, piece " + std::to_string(id) + " not found");
    }
    addPieces();
    state_ = STATE_CHECKCOMBOS;
}

void Match3PlayField::checkCombos() {
    board_->check();
    if (!board_->combos.empty())
        removeCombos();
    else if (_isSwapMade)
        swapBack();
    else
        state_ = STATE_READY;
}

void Match3PlayField::removeCombos() {
    const int runCount = static_cast<int>(board_->combos.size());
    double runDelay = firstRemovalDelay;
    int runsTaken = 0;
    bool coinTaken = false;
    for (const Match3SwapLogic::Ids& run : board_->combos) {
        // Runs found together raise each other's worth: a run of 3 and a run of 4 give 5 * 3 * 2 +
        // 5 * 4 * 2 = 70. Coins score later, when their flight ends.
        if (!game_.useCoins)
            game_.addPoints(pointsPerPiece * static_cast<int>(run.size()) * runCount);
        int piecesTaken = 0;
        for (const int id : run) {
            Piece* piece = pieceWithId(id);
            if (!piece) // it also stood in an earlier run
                continue;
            if (piece == selectedPiece1 || piece == selectedPiece2)
                _isSwapMade = false;
            if (piece == selectedMouseDownPiece)
                choose(nullptr);
            // The first run leaves at 0.01, 0.11 and 0.21 s, the second from 0.11 s on. The delay
            // is never 0, so that no piece reports ready before state_ is set below.
            const double delay = runDelay + piecesTaken * removalInterval;
            // Only the first piece that a run still has gets an ordinal, so a run whose pieces all
            // went with earlier ones uses up no number.
            piece->remove(delay, false, piecesTaken++ == 0 ? ++runsTaken : 0);
            if (!piece->isCoin())
                delayCall(delay, {this, &Match3PlayField::playShatter});
            else if (!std::exchange(coinTaken, true))
                delayCall(delay, {this, playWin});
        }
        runDelay += removalInterval;
    }
    _timeSinceLastCombo = 0;
    // The runs came from elsewhere on the board, and neither of the swapped pieces was in them.
    if (_isSwapMade)
        swapBack();
    board_->clearCombos();
    state_ = STATE_MOVEPIECES;
}

void Match3PlayField::playShatter() {
    if (passes(shatterThrottle_))
        SoundManager::getInstance()->playSFX("match3_shatter", randomBetween(0, 0.8));
}

void Match3PlayField::swap() {
    _isSwapMade = true;
    exchangeSelected(true);
    state_ = STATE_CHECKCOMBOS;
}

void Match3PlayField::swapBack() {
    exchangeSelected(false);
    _isSwapMade = false;
    // Not STATE_READY, because taken runs may have left holes; if there are none, movePieces has
    // nothing to move and makes the state ready.
    state_ = STATE_MOVEPIECES;
}

void Match3PlayField::exchangeSelected(bool firstOnTop) {
    board_->swapPlaces(selectedPiece1->id, selectedPiece2->id);
    for (Piece* piece : {selectedPiece2.get(), selectedPiece1.get()}) {
        const Point centre = centreOfSquare(piece->id);
        piece->swapTo(centre.x, centre.y, (piece == selectedPiece1) == firstOnTop);
    }
}

} // namespace game::minigames::match3
