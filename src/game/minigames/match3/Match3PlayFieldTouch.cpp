/*
 * Turns the touches of one finger into the choice of a piece and into swaps. `onTouch` hands the
 * press, the moves and the lift on as whole coordinates, and both a press on and a drag over
 * another piece can end in `trySwapWith`. `selectedMouseDownPiece` holds the choice and outlives
 * the lift, so two taps work as well as a drag. `_isTouching` marks a press still in use; while
 * `_isSwapMade` is set, presses and moves change nothing on the board.
 */
#include "game/minigames/match3/Match3PlayField.hpp"
#include "game/minigames/match3/Match3PlayFieldPiece.hpp"
#include "game/utils/log.hpp"
#include "runtime/input/TouchEvent.hpp"

namespace game::minigames::match3 {
namespace {

/// A piece stays on its square until the finger has gone further than this.
constexpr double dragThreshold = 8;

} // namespace

void Match3PlayField::onTouch(TouchEvent& event) {
    if (paused || _timesUp)
        return;
    const Touch& touch = event.changed();
    const Point where = touch.locationIn(this);
    const int x = static_cast<int>(where.x);
    const int y = static_cast<int>(where.y);
    if (touch.phase == TouchPhase::Began) {
        // A second finger that lands during a press does not take over: `fingerId_` stays, so its
        // moves and its lift are dropped.
        if (!_isTouching)
            fingerId_ = touch.id;
        mouseTouchDown(x, y);
    } else if (touch.id == fingerId_ && touch.phase == TouchPhase::Moved) {
        mouseTouchMove(x, y);
    } else if (touch.id == fingerId_ && touch.finished()) {
        mouseTouchUp();
    }
}

Match3PlayFieldPiece* Match3PlayField::getPieceUnder(int x, int y) const {
    // Division would truncate a small negative coordinate to square 0, so points left of or above
    // the board are turned away first.
    if (x < 0 || y < 0)
        return nullptr;
    return pieceWithId(board_->getPieceIdAt(static_cast<int>(x / pieceSize), static_cast<int>(y / pieceSize)));
}

void Match3PlayField::mouseTouchDown(int x, int y) {
    if (_isSwapMade)
        return;
    if (std::exchange(_isTouching, true))
        return log("mouse already down");
    _selectedPieceStartDragPoint = Point(x, y);

    Piece* piece = getPieceUnder(x, y);
    if (!piece)
        return log("exit because selected piece is null");
    if (piece->isBusy)
        return log("selected piece busy");
    if (!selectedMouseDownPiece)
        return choose(piece);
    if (selectedMouseDownPiece->isBusy) {
        choose(nullptr);
        return log("selectedMouseDownPiece.isBusy");
    }
    if (selectedMouseDownPiece == piece)
        return choose(nullptr);
    if (trySwapWith(piece))
        return;
    // The choice is still set here, because `trySwapWith` drops it only when it succeeds.
    log("not swappable", selectedMouseDownPiece->id, piece->id, "swapmade", _isSwapMade);
    choose(piece);
}

void Match3PlayField::mouseTouchMove(int x, int y) {
    if (_isSwapMade || !_isTouching || !selectedMouseDownPiece)
        return;
    if (!selectedMouseDownPiece->isBusy)
        followFinger(Point(x, y));

    Piece* piece = getPieceUnder(x, y);
    if (!piece || piece == selectedMouseDownPiece || piece->isBusy)
        return;
    if (selectedMouseDownPiece->isBusy)
        choose(nullptr);
    else
        trySwapWith(piece);
}

void Match3PlayField::followFinger(Point finger) {
    const Point drag = finger - _selectedPieceStartDragPoint;
    const Point home = selectedMouseDownPiece->target();
    const double half = pieceSize / 2;
    const bool wellInside =
        finger.x >= half && finger.x <= boardWidth() - half && finger.y >= half && finger.y <= boardHeight() - half;
    // The piece follows the longer axis alone, and a tie goes to the vertical: a drag of (12, 5)
    // is 13 long and shifts it by (12, 0), if half a square is more than 13. From half a square
    // on, or near the edge, neither branch below applies and the piece stays where it was last
    // put.
    const Point alongMainAxis = std::abs(drag.x) > std::abs(drag.y) ? Point{drag.x, 0} : Point{0, drag.y};
    if (drag.length() <= dragThreshold)
        selectedMouseDownPiece->setPosition(home);
    else if (drag.length() < half && wellInside)
        selectedMouseDownPiece->setPosition(home + alongMainAxis);
}

// The choice stays, so that a tap on a neighbour can follow.
void Match3PlayField::mouseTouchUp() {
    if (selectedMouseDownPiece && !selectedMouseDownPiece->isBusy)
        selectedMouseDownPiece->setPosition(selectedMouseDownPiece->target());
    _isTouching = false;
}

void Match3PlayField::choose(Piece* piece) {
    if (selectedMouseDownPiece)
        selectedMouseDownPiece->unmarkAsSelected();
    selectedMouseDownPiece = piece;
    if (piece)
        piece->markAsSelected();
}

bool Match3PlayField::trySwapWith(Piece* piece) {
    if (!board_->areSwappable(selectedMouseDownPiece->id, piece->id))
        return false;
    // `swap` takes no arguments, so both pieces are stored before the choice is dropped and the
    // call is made.
    selectedPiece1 = selectedMouseDownPiece;
    selectedPiece2 = piece;
    choose(nullptr);
    swap();
    // Ends the press though the finger may still be down: its further moves are ignored, so one
    // drag swaps once.
    _isTouching = false;
    return true;
}

} // namespace game::minigames::match3
