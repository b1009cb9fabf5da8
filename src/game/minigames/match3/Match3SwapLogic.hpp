#pragma once

#include "runtime/core/Geometry.hpp"

#include <optional>
#include <vector>

namespace game::minigames::match3 {

/// The board, without drawing or touch. Row 0 is the top. Pieces are known by ids, which are never used twice.
class Match3SwapLogic {
public:
    using Ids = std::vector<int>;

    static constexpr int minComboLength = 3;
    /// Stands for no piece and for no kind.
    static constexpr int none = -1;

    /// Makes a full board that has no run and offers a move. Each kind is drawn as often as its weight says.
    Match3SwapLogic(int width, int height, const std::vector<int>& items, const std::vector<int>& itemsWeight);

    /// The runs that `check` found: those across in reading order, then those down, column by column.
    std::vector<Ids> combos;
    /// What the last `move` made, from the last square to the first; on a new board, every piece.
    Ids newPieces;
    /// What the last `move` let fall.
    Ids movedPieces;
    /// What the last `removeRandomPieces` took.
    Ids deletePieces;

    void check();
    /// Takes the pieces of `combos` off and forgets the runs. These two answer whether the board changed.
    bool clearCombos();
    /// Lets the pieces fall and fills the holes.
    bool move();

    /// Pieces that a swap would put into a run: one for each pair across that has one, then one for each column.
    Ids possibleMoves(bool returnOnlyFirst = false);
    bool noMoreMoves() { return possibleMoves(true).empty(); }

    /// Whether the two are neighbours, whatever their kinds.
    bool areSwappable(int id1, int id2) const;
    void swapPlaces(int piece1Id, int piece2Id);

    /// The column and the row.
    std::optional<runtime::core::Point> getPosFor(int pieceId) const;
    int getItemFor(int pieceId) const;
    int getPieceIdAt(int x, int y) const;

    /// Takes no more than there are.
    void removeRandomPieces(int count);
    void dispose();

private:
    struct Piece {
        int id = none;
        int item = none;

        bool exists() const { return id != none; }
    };

    int squareCount() const { return static_cast<int>(squares_.size()); }
    /// The index of the piece's square, or `none`.
    int playFieldIndex(int pieceId) const;

    void buildStartingBoard();
    void findRuns(int firstSquare, int step, int length);
    bool fall();
    bool fill();
    /// Tries a swap of two squares, and gives the piece that it puts into a run, or `none`.
    int tryExchange(int first, int second);

    int width_;
    int height_;
    std::vector<Piece> squares_;
    std::vector<int> bag_;
    int nextId_ = 0;
};

} // namespace game::minigames::match3
