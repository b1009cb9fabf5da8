#pragma once

#include "game/screens/map/MapTile.hpp"
#include "game/utils/Rndm.hpp"

#include <string_view>
#include <vector>

namespace game::screens::map {

/// Lays the campaign's winding path over a grid. The layout is never stored: it follows from the seed alone, so no
/// random draw may ever be added, dropped or moved.
class MapData {
public:
    static constexpr int horTiles = 60;
    static constexpr int levelThumbTileWidth = 2;
    static constexpr int levelThumbTileHeight = 4;
    /// In tiles, from one stop of a row to the next.
    static constexpr int spaceBetweenLevels = 2 * levelThumbTileWidth;

    /// The running game's map. The flag leaves the avatar a level behind, from where it is to walk.
    explicit MapData(bool movePlayerOneLevelBackForProgressAnimation);
    MapData(std::uint32_t seed, int levelCount, int playerLevel);

    static std::uint32_t seedOf(std::string_view gameID);
    /// The level at which the running game's map shows the player.
    static int playerLevelShown(bool movePlayerOneLevelBackForProgressAnimation);

    /// Call it once.
    void generateMap();
    /// Marks the travelled path and the avatar's cell again, as if the map had been generated for that level.
    void showProgress(int playerLevel);

    /// The grid grows to hold the cell, which ends the references given out before.
    MapTile& getTile(Cell pos);
    /// The index in `path`, or -1.
    int findPos(Cell pos) const;

    /// Every cell of the path, levels included, in walking order.
    const std::vector<Cell>& path() const { return path_; }
    const std::vector<Cell>& levelPositions() const { return levelPositions_; }
    /// The index of the last row.
    int verTiles() const { return static_cast<int>(grid_.size()) / horTiles - 1; }

private:
    enum class Direction { Left = 0, Right = 1, Down = 3 };

    static MapTile::SubType shapeOf(Direction from, Direction to);
    static bool isLevelPosition(Cell pos, Direction dir, int dist);
    void placeLevel(Cell pos, Direction dir);
    int drawRunLength(Direction dir, int x);

    utils::Rndm random_;
    int levelCount_;
    int playerLevel_;
    std::vector<MapTile> grid_;
    std::vector<Cell> path_;
    std::vector<Cell> levelPositions_;
};

} // namespace game::screens::map
