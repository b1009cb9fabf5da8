#pragma once

#include "game/PerGame.hpp"

namespace game::screens::map {

/// How the campaign map opens when it is next built. The play screen sets these and the map clears them.
struct MapArrival {
    /// At the view that the player left.
    static inline bool& useStoredPos = perGame<bool>();
    /// With the avatar walking on to the level that it has just reached.
    static inline bool& useShowPlayerProgress = perGame<bool>();
};

} // namespace game::screens::map
