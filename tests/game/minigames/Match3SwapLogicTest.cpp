/*
 * Compares the game's match-three board with Match3Grid, a plain copy that finds runs and moves in
 * its own, slower way. Because boards are random, most tests repeat over many rounds. Clearing
 * follows a fixed order: check() finds the runs, clearCombos() removes them, and move() lets the
 * columns fall and refills them. The copy is therefore taken before the first of these and again
 * after the last.
 */
#include "game/minigames/match3/Match3SwapLogic.hpp"

#include "runtime/core/Random.hpp"
#include "tests/game/minigames/Match3Grid.hpp"
#include "tests/support/GameTest.hpp"

#include <numeric>

namespace game::minigames::match3 {
namespace {

using support::Match3Grid;
using testing::IsEmpty;

class Match3Board : public support::GameTest {
protected:
    Match3Board() { prepare(); }

    /// A board whose pieces are mixed up, so that it has runs of all shapes.
    static Match3SwapLogic jumbled() {
        Match3SwapLogic board(7, 7, {1, 2, 3}, {1, 1, 1});
        // Swaps each piece with a random one of the 49. These swaps do not care about neighbours
        // or runs, so unlike a new board this one may hold runs.
        for (const int id : board.newPieces)
            board.swapPlaces(id, board.newPieces[static_cast<std::size_t>(runtime::core::random() * 49)]);
        return board;
    }
};

TEST_F(Match3Board, ANewBoardIsFullAndHasAMoveButNoRun) {
    // With twelve kinds most boards begin without a move.
    std::vector<int> manyKinds(12);
    std::iota(manyKinds.begin(), manyKinds.end(), 0);
    const std::pair<std::vector<int>, std::vector<int>> bags[]{
        {{0, 1, 2, 3, 4}, {3, 8, 8, 8, 8}}, {{1, 2, 3, 4, 5}, {8, 8, 8, 8, 8}}, {manyKinds, std::vector(12, 1)}};
    for (const auto& [kinds, weights] : bags)
        for (int round = 0; round < 150; ++round) {
            const Match3SwapLogic board(7, 7, kinds, weights);
            const Match3Grid grid(board);
            ASSERT_THAT(grid.ids, testing::Each(testing::Ge(0)));
            // New pieces are listed from the bottom right square back to the top left, the reverse
            // of reading order.
            ASSERT_EQ(board.newPieces, std::vector(grid.ids.rbegin(), grid.ids.rend()));
            ASSERT_THAT(grid.runs(), IsEmpty());
            ASSERT_THAT(grid.moves(), testing::Not(IsEmpty()));
        }
    // The weight of 3 in the first bag puts kind 0 into the list three times before kind 1 begins.
    EXPECT_TRUE(logged("weighted items array: ,0,0,0,1,"));
}

TEST_F(Match3Board, RunsAreClearedAndTheColumnsCloseUpInOrder) {
    for (int round = 0; round < 200; ++round) {
        Match3SwapLogic board = jumbled();
        const Match3Grid before(board);
        board.check();
        // The order counts too: runs along the rows come first, then those down the columns.
        ASSERT_EQ(board.combos, before.runs());

        // A set, so a piece where two runs cross counts once, and one new piece replaces it.
        const std::set<int> taken = before.piecesInRuns();
        ASSERT_EQ(board.clearCombos(), !taken.empty());
        ASSERT_EQ(board.move(), !taken.empty());
        ASSERT_EQ(board.newPieces.size(), taken.size());
        const Match3Grid after(board);
        std::vector<int> fallen;
        for (int column = 0; column < 7; ++column) {
            // Walks each column from its bottom square upwards, with `landing` as the next square
            // to fill. If square 35 alone is taken in column 0, the piece on 42 stays, the one on
            // 28 lands on 35 and the one on 21 lands on 28.
            int landing = 42 + column;
            for (int square = landing; square >= 0; square -= 7) {
                if (taken.contains(before.ids[square]))
                    continue;
                ASSERT_EQ(after.ids[landing], before.ids[square]);
                // Inserting at the front reverses the walk, so the expected list begins with the
                // rightmost column and runs from top to bottom in each.
                if (landing != square)
                    fallen.insert(fallen.begin(), before.ids[square]);
                landing -= 7;
            }
        }
        ASSERT_EQ(board.movedPieces, fallen);
    }
}

TEST_F(Match3Board, TheSearchNamesOnlyPiecesThatMoveIntoARunAndLeavesTheBoardAlone) {
    for (int round = 0; round < 100; ++round) {
        Match3SwapLogic board(7, 7, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1});
        const Match3Grid grid(board);
        std::set<int> movers;
        std::set<int> columns;
        std::size_t across = 0;
        for (const auto& [first, second] : grid.moves()) {
            // Sideways moves count singly, but moves up and down count once per column. Upright
            // pairs that start on squares 3, 10 and 5 lie in columns 3, 3 and 5, and so add 2.
            second == first + 1 ? void(++across) : void(columns.insert(first % 7));
            const std::set<int> inRuns = grid.swapped(first, second).piecesInRuns();
            for (const int id : {grid.ids[first], grid.ids[second]})
                if (inRuns.contains(id))
                    movers.insert(id);
        }
        const std::vector<int> found = board.possibleMoves();
        ASSERT_EQ(found.size(), across + columns.size());
        ASSERT_THAT(found, testing::Each(testing::AnyOfArray(movers)));
        // With true the search stops at its first find, which must be the same piece that heads
        // the full list.
        ASSERT_EQ(board.possibleMoves(true), std::vector{found.front()});
        ASSERT_EQ(Match3Grid(board).ids, grid.ids);
    }
}

TEST_F(Match3Board, OnlyNeighboursOnTheBoardCanBeSwapped) {
    Match3SwapLogic board = jumbled();
    const Match3Grid grid(board);
    // Squares 6 and 7 follow each other in reading order but lie at the end of one row and the
    // start of the next. The pair 0 and 8 is diagonal, and 3 and 3 is one piece.
    const std::tuple<int, int, bool> cases[]{{0, 1, true}, {8, 1, true}, {6, 7, false}, {0, 8, false}, {3, 3, false}};
    for (const auto& [first, second, swappable] : cases)
        EXPECT_EQ(board.areSwappable(grid.ids[first], grid.ids[second]), swappable) << first << " " << second;

    // Asking for more pieces than there are takes the 49 on the board. The pair 0 and 1, swappable
    // above, is then refused.
    board.removeRandomPieces(100);
    EXPECT_EQ(board.deletePieces.size(), 49u);
    EXPECT_FALSE(board.areSwappable(grid.ids[0], grid.ids[1]));
    EXPECT_TRUE(board.noMoreMoves());
}

} // namespace
} // namespace game::minigames::match3
