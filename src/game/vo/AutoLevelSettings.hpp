#pragma once

#include "game/PerGame.hpp"

#include <string>
#include <vector>

namespace game::vo {

/// The built-in campaign: a difficulty and a play mode for each of its levels.
class AutoLevelSettings {
public:
    /// By level; empty until `initialise`.
    static inline auto& modes = perGame<std::vector<std::string>>();
    static inline auto& difficulties = perGame<std::vector<std::string>>();

    /// Builds the lists unless they exist, and gives their length to the hub as `numAutoLevels`.
    static void initialise();

private:
    /// The codes are places in `LevelVO::difficulties` and `LevelVO::playModes`.
    static void addLevel(int difficultyCode, int modeCode);
};

} // namespace game::vo
