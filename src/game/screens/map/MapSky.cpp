#include "game/screens/map/MapSky.hpp"

#include <algorithm>
#include <random>

namespace game::screens::map {
namespace {

constexpr const char* islets[] = {"sky/islet0", "sky/islet1", "sky/islet2", "sky/islet3"};
constexpr const char* clouds[] = {"sky/cloud0", "sky/cloud1"};

/// In cells. Each plot holds one prop at most, which stays so far from the path and from the grid's edge.
constexpr int plotWidth = 4;
constexpr int plotHeight = 3;
constexpr int clearance = 2;

/// For each cell, row by row, whether a prop there would be in the way.
std::vector<bool> crowdedCells(const MapData& data) {
    std::vector<bool> crowded(MapData::horTiles * (data.verTiles() + 1));
    const auto crowd = [&](Cell cell, int sideways, int upwards, int downwards) {
        for (int y = std::max(cell.y - upwards, 0); y <= std::min(cell.y + downwards, data.verTiles()); ++y)
            for (int x = std::max(cell.x - sideways, 0); x <= std::min(cell.x + sideways, MapData::horTiles - 1); ++x)
                crowded[y * MapData::horTiles + x] = true;
    };
    for (const Cell cell : data.path())
        crowd(cell, clearance - 1, clearance - 1, clearance - 1);
    for (const Cell cell : data.levelPositions())
        crowd(cell, MapData::levelThumbTileWidth + 1, MapData::levelThumbTileHeight + 1, clearance);
    return crowded;
}

} // namespace

std::vector<SkyProp> strewSky(const MapData& data) {
    const std::vector<bool> crowded = crowdedCells(data);
    std::minstd_rand dice; // of its own, so that ornaments never change the game's chances
    const auto below = [&dice](int limit) { return static_cast<int>(dice() / 16 % limit); };

    std::vector<SkyProp> props;
    std::size_t isletCount = 0;
    for (int row = 0; (row + 1) * plotHeight <= data.verTiles(); ++row) {
        for (int column = 0; column < MapData::horTiles / plotWidth; ++column) {
            // Every other row is shifted, as bricks are.
            const Cell cell{column * plotWidth + (row % 2 ? 0 : clearance) + below(3), row * plotHeight + below(2)};
            const bool inside = cell.y > 0 && cell.y < data.verTiles() - 1 && cell.x >= clearance &&
                                cell.x < MapData::horTiles - clearance;
            if (!inside || crowded[cell.y * MapData::horTiles + cell.x])
                continue;
            if (cell.y >= clearance && below(5) < 2)
                props.push_back({islets[isletCount++ % std::size(islets)], cell, 96.0 + below(40), below(2) == 0});
            else
                props.push_back({clouds[below(std::ssize(clouds))], cell, 150.0 + below(100), below(2) == 0});
        }
    }
    return props;
}

} // namespace game::screens::map
