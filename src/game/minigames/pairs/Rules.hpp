#pragma once

#include <string_view>

namespace game::minigames::pairs {

inline constexpr const char* PLAYMODE_ARCADE = "arcade";
inline constexpr const char* PLAYMODE_CLASSIC = "classic";
inline constexpr const char* DIFFICULTY_EASY = "pairs_easy";
inline constexpr const char* DIFFICULTY_NORMAL = "pairs_normal";
inline constexpr const char* DIFFICULTY_HARD = "pairs_hard";

/// How one level is laid out and scored.
struct Rules {
    int numCols = 0;
    int numRows = 0;
    /// The points for a pair.
    int scoreIncrement = 0;
    /// The cards are dealt face up, and then turned.
    bool showAtStart = true;

    /// The level decides in arcade mode, the difficulty in classic mode.
    static Rules of(std::string_view playMode, int level, std::string_view difficulty);

    int pairs() const { return numCols * numRows / 2; }
    int penalty() const { return scoreIncrement / 2; }
};

int coinsFor(int score);

} // namespace game::minigames::pairs
