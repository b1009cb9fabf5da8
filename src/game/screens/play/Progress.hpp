#pragma once

#include "game/screens/play/Level.hpp"

/// What the end of a level does to the player's progress, and where it leads.
namespace game::screens::play {

/// The campaign's record of a level, or null when there is no such level.
vo::LevelVO* recordOf(int level);

/// Whether a level of free play has yet to be bought. With coins off, none has.
bool isLocked(int level);

/// In free play, stores that the level after this one may be played, unless it is locked.
void openNextLevel(const Level& level);

/// What the end of a level has stored, for its result to show.
struct LevelResult {
    int level = 0;
    int score = 0;
    bool won = false;
    /// The score is the best that is kept, and beats the best before the attempt. The best shown beside it is the
    /// one that is kept.
    bool isHighScore = false;
    int highScore = 0;
    /// The coins paid for the level, and the balance before them.
    int coinsEarned = 0;
    int balanceBefore = 0;
    /// The best score before this attempt, against which every write of the attempt judges its score.
    int bestBefore = 0;
};

/// Stores the whole outcome of a level in one write: whether it was played, its stars, its best score, its coins and
/// the campaign's next level. Practice has no stars and leads nowhere, but its score and coins count.
/// `earlier` is what the same attempt has stored already, as a level won before its bonus round has: the coins for
/// its points are not paid again, and the result shows what the whole attempt has earned.
LevelResult storeOutcome(const Level& level, bool won, int stars, int score, const LevelResult* earlier = nullptr);

/// Moves the player on after a result, and gives the navigation event that leads to the next screen.
std::string_view advanceAfter(const Level& level, bool won);

/// The navigation event for a level that is given up.
std::string_view wayOut();

} // namespace game::screens::play
