/*
 * Turns mode, level and difficulty into a grid and its points, and a score into coins.
 */
#include "game/minigames/pairs/Rules.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::minigames::pairs {
namespace {

/// The last holds for every level after it.
constexpr auto arcadeLevels = std::to_array<Rules>({
    {2, 3, 3},
    {2, 4, 5},
    {3, 4, 10},
    {4, 4, 15},
    {3, 6, 20},
    {4, 5, 25},
    {4, 6, 30},
    {5, 6, 35},
    {5, 8, 40},
    {6, 6, 45},
    {6, 7, 50},
    {6, 8, 55},
    {6, 8, 60},
});

constexpr double pointsPerCoin = 10;

} // namespace

Rules Rules::of(std::string_view playMode, int level, std::string_view difficulty) {
    // Levels count from 0, and level 20 is held to index 12, the 6 by 8 grid at 60 points.
    if (playMode == PLAYMODE_ARCADE)
        return arcadeLevels[std::min<std::size_t>(level, arcadeLevels.size() - 1)];
    if (difficulty == DIFFICULTY_EASY)
        return {3, 4, 10};
    if (difficulty == DIFFICULTY_HARD)
        return {5, 6, 50, false};
    // Any other difficulty text ends up here too.
    return {4, 5, 25};
}

int coinsFor(int score) {
    // Halves round away from zero: 25 points make 3 coins, 24 make 2.
    return static_cast<int>(std::lround(score / pointsPerCoin));
}

} // namespace game::minigames::pairs
