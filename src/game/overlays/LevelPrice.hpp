#pragma once

#include "game/ConfigSettings.hpp"

#include <algorithm>

namespace game::overlays {

/// What the level of that index costs: more for each level beyond the free ones, up to a limit, and never below 0.
inline int levelPrice(const ConfigSettings& settings, bool campaign, int index) {
    const long long base = campaign ? settings.mapLevelCostBaseValue : settings.levelCostBaseValue;
    const long long increment = campaign ? settings.mapLevelCostIncrement : settings.levelCostIncrement;
    const long long limit = campaign ? settings.maxCostPerLevelMap : settings.maxCostPerLevelFree;
    return static_cast<int>(std::max(std::min(base + (index - settings.num_free_levels) * increment, limit), 0LL));
}

} // namespace game::overlays
