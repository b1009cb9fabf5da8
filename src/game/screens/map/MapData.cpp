/*
 * Walks a path cell by cell down a grid of 60 columns, in turn sideways and downwards, until the
 * wanted number of levels stands on it. The lengths of the runs come from the seeded generator.
 * `generateMap` marks the tiles and records the cells in `path_` and the stops in
 * `levelPositions_`. `showProgress` needs that record: it goes along `path_` again to move the
 * player's marks and draws nothing at random. The grid starts empty, and `getTile` adds rows as
 * the walk descends.
 */
#include "game/screens/map/MapData.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/utils/log.hpp"
#include "runtime/storage/Crypto.hpp"

#include <algorithm>

namespace game::screens::map {
namespace {

constexpr int margin = 2;
constexpr double chanceOfRunToMargin = 0.1;
constexpr int seedDigits = 7;

} // namespace

MapData::MapData(bool movePlayerOneLevelBackForProgressAnimation)
    : MapData(seedOf(Engine::inst->gameID), Root::inst->numAutoLevels,
              playerLevelShown(movePlayerOneLevelBackForProgressAnimation)) {
    log("Seed used for map:", random_.seed());
}

MapData::MapData(std::uint32_t seed, int levelCount, int playerLevel)
    : random_(seed), levelCount_(levelCount), playerLevel_(playerLevel) {}

// Seven hexadecimal digits hold 28 bits, so the value fits the seed; the digits 00000ff would give
// 255.
std::uint32_t MapData::seedOf(std::string_view gameID) {
    const std::string digest = runtime::storage::md5(gameID);
    return static_cast<std::uint32_t>(std::stoul(digest.substr(digest.size() - seedDigits), nullptr, 16));
}

int MapData::playerLevelShown(bool movePlayerOneLevelBackForProgressAnimation) {
    return std::max(Root::inst->playerMapLevel - (movePlayerOneLevelBackForProgressAnimation ? 1 : 0), 0);
}

void MapData::generateMap() {
    using enum Direction;
    // The walk starts in column 6, and 6 % 4 is 2, so the very first cell becomes level 0.
    Cell pos{spaceBetweenLevels + spaceBetweenLevels / 2, margin + levelThumbTileHeight};
    Direction prevDir = Right;
    Direction dir = Right;
    int run = 3 * spaceBetweenLevels + spaceBetweenLevels * random_.integer(0, 2);
    int dist = levelThumbTileWidth; // the first run begins at no corner that a level must keep clear of

    while (std::ssize(levelPositions_) < levelCount_) {
        MapTile& tile = getTile(pos);
        tile.type = MapTile::TYPE_PATH;
        // `prevDir` leads into this cell and `dir` out of it, so the corner is the first cell of
        // the new run.
        tile.subType = shapeOf(std::exchange(prevDir, dir), dir);
        // The count does not yet include a level on this cell, so the solid path ends on the
        // player's level itself.
        tile.isSolidPath = std::ssize(levelPositions_) <= playerLevel_;
        if (isLevelPosition(pos, dir, dist))
            placeLevel(pos, dir);
        path_.push_back(pos);

        if (dir == Down)
            ++pos.y;
        else
            pos.x += dir == Right ? 1 : -1;
        ++dist;
        if (--run == 0) {
            // After a descent the path heads for the farther side, which leaves at least 28
            // columns before the margin.
            dir = dir != Down ? Down : pos.x < horTiles / 2 ? Right : Left;
            run = drawRunLength(dir, pos.x);
            dist = 0;
        }
    }
    // Asked for only to make the grid grow, so that rows of margin lie beneath the last level.
    getTile({0, pos.y + margin});
}

void MapData::showProgress(int playerLevel) {
    playerLevel_ = playerLevel;
    for (MapTile& tile : grid_)
        tile.isPlayerPos = false;
    int levelsBefore = 0;
    for (std::size_t index = 0; index < path_.size(); ++index) {
        MapTile& tile = getTile(path_[index]);
        tile.isSolidPath = levelsBefore <= playerLevel;
        if (tile.type != MapTile::TYPE_LEVEL)
            continue;
        if (levelsBefore == playerLevel) {
            // Levels lie on horizontal runs, past their first two cells, so the cell before is in the same row.
            const bool goingRight = index == 0 || path_[index - 1].x < tile.pos.x;
            getTile({goingRight ? tile.pos.x - 1 : tile.pos.x + 1, tile.pos.y}).isPlayerPos = true;
        }
        ++levelsBefore;
    }
}

MapTile::SubType MapData::shapeOf(Direction from, Direction to) {
    using enum Direction;
    if (from == to)
        return to == Down ? MapTile::SUBTYPE_PATH_VER : MapTile::SUBTYPE_PATH_HOR;
    if (to == Down)
        return from == Right ? MapTile::SUBTYPE_PATH_CRD : MapTile::SUBTYPE_PATH_CLD;
    return to == Right ? MapTile::SUBTYPE_PATH_CDR : MapTile::SUBTYPE_PATH_CDL;
}

/// Runs to the left and to the right use different columns, so that the levels of neighbouring rows interlock.
bool MapData::isLevelPosition(Cell pos, Direction dir, int dist) {
    // Counted from the corner, the first two cells stay free. Runs to the right then have stops in
    // columns such as 22 and 26, runs to the left in 24 and 28.
    if (dir == Direction::Down || dist < levelThumbTileWidth)
        return false;
    return pos.x % spaceBetweenLevels == (dir == Direction::Right ? spaceBetweenLevels / 2 : 0);
}

void MapData::placeLevel(Cell pos, Direction dir) {
    MapTile& tile = getTile(pos);
    tile.type = MapTile::TYPE_LEVEL;
    tile.level = static_cast<int>(levelPositions_.size());
    if (tile.level == playerLevel_)
        getTile({dir == Direction::Left ? pos.x + 1 : pos.x - 1, pos.y}).isPlayerPos = true;
    levelPositions_.push_back(pos);
}

// A sideways run is at least 8 cells long, 6 of them clear of the corner, so it holds a stop and
// the walk comes to an end. The second draw happens only if the bit is not 1, which makes this
// condition part of the random sequence.
int MapData::drawRunLength(Direction dir, int x) {
    if (dir == Direction::Down)
        return random_.integer(levelThumbTileHeight + 1, levelThumbTileHeight + 10);
    const int toMargin = dir == Direction::Right ? horTiles - margin - x : x - margin;
    return random_.bit(chanceOfRunToMargin) == 1 ? toMargin : random_.integer(2 * spaceBetweenLevels, toMargin);
}

// An empty grid has -1 as its last row, so a first call for row 6 adds rows 0 to 6. The column
// must be from 0 to 59, as 60 would reach into the next row.
MapTile& MapData::getTile(Cell pos) {
    for (int row = verTiles() + 1; row <= pos.y; ++row)
        for (int column = 0; column < horTiles; ++column)
            grid_.push_back({.pos = {column, row}});
    return grid_.at(pos.y * horTiles + pos.x);
}

int MapData::findPos(Cell pos) const {
    const auto found = std::ranges::find(path_, pos);
    return found == path_.end() ? -1 : static_cast<int>(found - path_.begin());
}

} // namespace game::screens::map
