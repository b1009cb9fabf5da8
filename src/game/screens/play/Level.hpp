#pragma once

#include "game/screens/play/Rules.hpp"

namespace game::vo {
struct LevelVO;
}

namespace game::screens::play {

/// The level that is being played.
struct Level : Rules {
    /// The one that the player has chosen. The hub's mode and difficulty become the level's.
    static Level takeChosen();

    int currentLevel = 0;
    int currentLevelScene = 0;
    /// How many levels the campaign, or free play, has.
    int count = 0;
    /// The campaign's record. Null in free play, and inside the tools that embed the game.
    vo::LevelVO* level_vo = nullptr;
    /// Golden tickets come, and the betting screens follow.
    bool useTorvale = false;

    bool isLast() const { return currentLevel == count - 1; }
    void logState(const std::string& state) const;
};

} // namespace game::screens::play
