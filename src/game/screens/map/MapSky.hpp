#pragma once

#include "game/screens/map/MapData.hpp"

namespace game::screens::map {

/// An ornament that floats beside the path. The width is in map units.
struct SkyProp {
    const char* texture;
    Cell cell;
    double width;
    bool mirrored;
};

/// Always the same for one map. No prop comes near the path, a level's picture or the edge of the grid.
std::vector<SkyProp> strewSky(const MapData& data);

} // namespace game::screens::map
