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

/// Stores how a level ended.
void recordOutcome(const Level& level, bool won, int stars);

/// Moves the player on after a result, and gives the navigation event that leads to the next screen.
std::string_view advanceAfter(const Level& level, bool won);

/// The navigation event for a level that is given up.
std::string_view wayOut();

} // namespace game::screens::play
