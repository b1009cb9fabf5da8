/*
 * Hands three choices to `PairsMenu`, which lays them out and reports the id of the one pressed.
 */
#pragma once

#include "game/minigames/pairs/PairsMenu.hpp"
#include "game/minigames/pairs/Rules.hpp"

namespace game::minigames::pairs {

/// The three difficulties of the classic mode.
class PairGameDifficultySelect : public PairsMenu {
public:
    explicit PairGameDifficultySelect(OnChosen onDifficultySelected)
        : PairsMenu(difficulties, 125, std::move(onDifficultySelected)) {}

private:
    // Static, because the base constructor reads it before this class's own members exist. The
    // last value is the side a button enters from: 1 right, -1 left.
    static constexpr Choice difficulties[]{
        {DIFFICULTY_EASY, "diff_easy", "Nice and Easy", "Preview cards at start\nFewer cards to guess", 1},
        {DIFFICULTY_NORMAL, "diff_normal", "Medium", "Preview cards at start\nMedium number of cards", -1},
        {DIFFICULTY_HARD, "diff_hard", "Hard", "No cards preview at the start\nMaximum cards to guess", 1},
    };
};

} // namespace game::minigames::pairs
