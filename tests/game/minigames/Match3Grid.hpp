#pragma once

#include "game/minigames/match3/Match3SwapLogic.hpp"

#include <array>
#include <set>
#include <utility>

namespace support {

/// A copy of a match-three board, with the tests' own way of finding its runs and moves. Squares count in reading
/// order.
struct Match3Grid {
    static constexpr int side = 7;
    static constexpr int squares = side * side;

    std::array<int, squares> ids;
    std::array<int, squares> kinds;

    explicit Match3Grid(const game::minigames::match3::Match3SwapLogic& board) {
        for (int square = 0; square < squares; ++square) {
            ids[square] = board.getPieceIdAt(square % side, square / side);
            kinds[square] = board.getItemFor(ids[square]);
        }
    }

    std::vector<std::vector<int>> runs() const {
        std::vector<std::vector<int>> lines;
        for (const bool across : {true, false})
            for (int count = 0, previousKind = -1; count < squares; ++count) {
                const int square = across ? count : count % side * side + count / side;
                if (std::exchange(previousKind, kinds[square]) != kinds[square] || count % side == 0)
                    lines.emplace_back();
                lines.back().push_back(ids[square]);
            }
        std::erase_if(lines, [](const auto& line) { return line.size() < 3 || line.front() < 0; });
        return lines;
    }

    std::set<int> piecesInRuns() const {
        std::set<int> pieces;
        for (const auto& run : runs())
            pieces.insert(run.begin(), run.end());
        return pieces;
    }

    Match3Grid swapped(int first, int second) const {
        Match3Grid other = *this;
        std::swap(other.ids[first], other.ids[second]);
        std::swap(other.kinds[first], other.kinds[second]);
        return other;
    }

    /// The pairs of neighbouring squares whose swap leaves a run on the board, or those whose swap does not.
    std::vector<std::pair<int, int>> moves(bool makingARun = true) const {
        std::vector<std::pair<int, int>> found;
        for (int first = 0; first < squares; ++first)
            for (const int second : {first % side == side - 1 ? squares : first + 1, first + side})
                if (second < squares && swapped(first, second).runs().empty() != makingARun)
                    found.emplace_back(first, second);
        return found;
    }
};

} // namespace support
