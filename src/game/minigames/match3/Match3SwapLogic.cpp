/*
 * Keeps the pieces in one vector, row after row, and finds runs, clears them, lets pieces fall and
 * fills the holes. One round of settling is `check`, `clearCombos`, `move`, in that order, since
 * each works on what the one before left. The search for moves swaps pieces on the real board,
 * calls `check` and swaps them back, so it overwrites `combos` with the runs of its last trial.
 */
#include "game/minigames/match3/Match3SwapLogic.hpp"

#include "game/utils/ArrayUtils.hpp"
#include "game/utils/log.hpp"

namespace game::minigames::match3 {
namespace {

using utils::ArrayUtils::randomIndex;

/// So many pieces of a starting board without a move are drawn anew.
constexpr int piecesToRedraw = 10;

} // namespace

Match3SwapLogic::Match3SwapLogic(int width, int height, const std::vector<int>& items,
                                 const std::vector<int>& itemsWeight)
    : width_(width), height_(height), squares_(static_cast<std::size_t>(width * height)) {
    // Repeats each kind by its weight: items {5, 7} with weights {1, 3} give the bag {5, 7, 7, 7}.
    // `at` throws if there are fewer weights than items.
    for (std::size_t kind = 0; kind < items.size(); ++kind)
        bag_.insert(bag_.end(), itemsWeight.at(kind), items[kind]);
    log("weighted items array: ", bag_);
    buildStartingBoard();
}

void Match3SwapLogic::buildStartingBoard() {
    // Ends only after a pass that met a full board, cleared no run and found a move. Runs that
    // `move` makes by chance are caught by the next pass, which `changed` then forces.
    for (bool changed = true; changed;) {
        changed = fill();
        check();
        changed |= clearCombos();
        changed |= move();
        if (noMoreMoves()) {
            removeRandomPieces(piecesToRedraw);
            changed = true;
        }
    }
    // The last pass leaves trial runs in `combos` and an empty `newPieces`, as it had nothing to
    // fill.
    combos.clear();
    newPieces.clear();
    for (int square = squareCount() - 1; square >= 0; --square)
        newPieces.push_back(squares_[square].id);
}

void Match3SwapLogic::check() {
    combos.clear();
    for (int row = 0; row < height_; ++row)
        findRuns(row * width_, 1, width_);
    for (int column = 0; column < width_; ++column)
        findRuns(column, width_, height_);
}

void Match3SwapLogic::findRuns(int firstSquare, int step, int length) {
    const auto at = [&](int place) { return squares_[firstSquare + place * step]; };
    for (int start = 0, end = 0; start < length; start = end) {
        while (end < length && at(end).item == at(start).item)
            ++end;
        if (!at(start).exists() || end - start < minComboLength)
            continue;
        Ids& run = combos.emplace_back();
        for (int place = start; place < end; ++place)
            run.push_back(at(place).id);
    }
}

bool Match3SwapLogic::clearCombos() {
    bool cleared = false;
    // A piece where two runs cross is listed in both; the second look-up gives `none` and is
    // passed over.
    for (const Ids& run : std::exchange(combos, {}))
        for (const int id : run)
            if (const int square = playFieldIndex(id); square != none) {
                squares_[square] = {};
                cleared = true;
            }
    return cleared;
}

bool Match3SwapLogic::move() {
    const bool fell = fall();
    // `fill` stands first so that it runs even when something fell; the other way round, `||`
    // would skip it and leave holes.
    return fill() || fell;
}

bool Match3SwapLogic::fall() {
    movedPieces.clear();
    for (int column = 0; column < width_; ++column) {
        // Where the next piece found, going up, belongs. If rows 0 to 3 hold A, hole, B, hole,
        // then B goes from row 2 to 3 and A from row 0 to 2.
        int lowestHole = squareCount() - width_ + column;
        for (int square = lowestHole; square >= 0; square -= width_) {
            if (!squares_[square].exists())
                continue;
            if (square != lowestHole) {
                movedPieces.push_back(squares_[square].id);
                std::swap(squares_[square], squares_[lowestHole]);
            }
            lowestHole -= width_;
        }
    }
    std::ranges::reverse(movedPieces);
    return !movedPieces.empty();
}

bool Match3SwapLogic::fill() {
    newPieces.clear();
    for (int square = squareCount() - 1; square >= 0; --square) {
        if (squares_[square].exists())
            continue;
        squares_[square] = {nextId_++, bag_[randomIndex(bag_.size())]};
        newPieces.push_back(squares_[square].id);
    }
    return !newPieces.empty();
}

Match3SwapLogic::Ids Match3SwapLogic::possibleMoves(bool returnOnlyFirst) {
    Ids found;
    const auto searching = [&] { return !returnOnlyFirst || found.empty(); };
    const auto record = [&](int first, int second) {
        const int id = tryExchange(first, second);
        if (id != none)
            found.push_back(id);
        return id != none;
    };
    for (int square = 0; square < squareCount() && searching(); ++square)
        if (square % width_ != width_ - 1)
            record(square, square + 1);
    for (int column = 0; column < width_ && searching(); ++column)
        for (int square = column; square < squareCount(); square += width_)
            if (record(square, square + width_))
                break;
    return found;
}

int Match3SwapLogic::tryExchange(int first, int second) {
    const Piece one = squares_[first];
    // From the bottom row, `second` lies past the end; the blank piece then makes both swaps do
    // nothing.
    const Piece other = second < squareCount() ? squares_[second] : Piece{};
    swapPlaces(one.id, other.id);
    check();
    swapPlaces(one.id, other.id);
    // Comparing kinds is enough on a board without runs, where a swap can only make a run that
    // holds one of the two pieces.
    for (const Ids& run : combos)
        for (const Piece& piece : {one, other})
            if (piece.item == getItemFor(run.front()))
                return piece.id;
    return none;
}

bool Match3SwapLogic::areSwappable(int id1, int id2) const {
    const auto first = getPosFor(id1);
    const auto second = getPosFor(id2);
    return first && second && (*first - *second).length() == 1;
}

void Match3SwapLogic::swapPlaces(int piece1Id, int piece2Id) {
    const int first = playFieldIndex(piece1Id);
    const int second = playFieldIndex(piece2Id);
    if (first != none && second != none)
        std::swap(squares_[first], squares_[second]);
}

int Match3SwapLogic::playFieldIndex(int pieceId) const {
    const auto found = std::ranges::find(squares_, pieceId, &Piece::id);
    // Holes carry the id `none`, so a search for it would find the first hole instead of nothing.
    return pieceId == none || found == squares_.end() ? none : static_cast<int>(found - squares_.begin());
}

std::optional<runtime::core::Point> Match3SwapLogic::getPosFor(int pieceId) const {
    const int square = playFieldIndex(pieceId);
    if (square == none)
        return std::nullopt;
    const int row = square / width_;
    return runtime::core::Point(square % width_, row);
}

int Match3SwapLogic::getItemFor(int pieceId) const {
    const int square = playFieldIndex(pieceId);
    return square == none ? none : squares_[square].item;
}

int Match3SwapLogic::getPieceIdAt(int x, int y) const {
    // The column needs its own check: on a board 8 wide, (8, 0) would otherwise read square 8, the
    // first of row 1.
    const bool onBoard = x >= 0 && x < width_ && y >= 0 && y < height_;
    return onBoard ? squares_[x + y * width_].id : none;
}

void Match3SwapLogic::removeRandomPieces(int count) {
    deletePieces.clear();
    // A pick that hits a hole is drawn again; the test for a remaining piece ends the loop when
    // `count` is more than the board holds.
    while (std::ssize(deletePieces) < count && std::ranges::any_of(squares_, &Piece::exists))
        if (Piece& piece = squares_[randomIndex(squares_.size())]; piece.exists())
            deletePieces.push_back(std::exchange(piece, {}).id);
}

void Match3SwapLogic::dispose() {
    std::ranges::fill(squares_, Piece{});
    combos.clear();
    for (Ids* list : {&newPieces, &movedPieces, &deletePieces})
        list->clear();
}

} // namespace game::minigames::match3
