/*
 * Checks the map's layout as plain data, without running a game. generated() builds a finished map
 * from a seed, a number of levels and the player's level. The tests hold it against known paths,
 * against rules tried on 200 seeds, and against a map that showProgress() has moved to another
 * level.
 */
#include "game/screens/map/MapData.hpp"

#include <gmock/gmock.h>

#include <set>

namespace game::screens::map {

// GoogleTest finds this by argument-dependent lookup, which would not look into the unnamed
// namespace below. Failures then print cells as (6, 6).
void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

namespace {

MapData generated(std::uint32_t seed, int levels = 200, int playerLevel = 0) {
    MapData data(seed, levels, playerLevel);
    data.generateMap();
    return data;
}

TEST(MapData, TakesItsSeedFromTheEndOfTheDigest) {
    // The seed is the last seven hex digits, 28 bits: of the final 28e17f72 the leading 2 is
    // dropped.
    EXPECT_EQ(MapData::seedOf("abc"), 0x8e17f72u); // 900150983cd24fb0d6963f7d28e17f72
}

TEST(MapData, LaysTheKnownPaths) {
    MapData data = generated(1);
    const std::vector<Cell> firstLevels{{6, 6},   {10, 6},  {14, 6},  {22, 12}, {26, 12}, {30, 12}, {34, 12}, {38, 12},
                                        {36, 21}, {32, 21}, {28, 32}, {24, 32}, {20, 32}, {16, 32}, {12, 32}, {8, 32}};
    EXPECT_EQ(std::vector(data.levelPositions().begin(), data.levelPositions().begin() + 16), firstLevels);
    EXPECT_EQ(data.levelPositions()[100], (Cell{28, 128}));
    EXPECT_EQ(data.path().back(), (Cell{6, 276}));
    // With y growing downwards, shape 4 joins left and below, 5 above and right, 6 above and left,
    // and 3 right and below. At (18, 6) the path comes from the left and turns down to (18, 12).
    const std::pair<Cell, int> corners[] = {{{18, 6}, 4},  {{18, 12}, 5}, {{40, 12}, 4},
                                            {{40, 21}, 6}, {{31, 21}, 3}, {{31, 32}, 6}};
    for (const auto& [cell, shape] : corners)
        EXPECT_EQ(data.getTile(cell).subType, shape);

    const struct {
        std::uint32_t seed;
        int levels, cells, lastRow;
    } sizes[] = {{1, 200, 1119, 278}, {0, 200, 904, 83}, {1, 0, 0, 8}};
    for (const auto& size : sizes) {
        const MapData map = generated(size.seed, size.levels);
        EXPECT_EQ(std::ssize(map.path()), size.cells);
        EXPECT_EQ(map.verTiles(), size.lastRow);
    }
}

TEST(MapData, EveryPathIsOneLineThatIsSolidUpToThePlayer) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const int playerLevel = static_cast<int>(seed);
        // The factor spreads the seeds evenly from 0 to 267,093,223, just under 2^28.
        MapData data = generated(seed * 1342177, 200, playerLevel);
        const std::vector<Cell>& path = data.path();
        ASSERT_EQ(path, generated(seed * 1342177).path());
        const int reached = data.findPos(data.levelPositions()[playerLevel]);
        // The player stands one cell before the level. A level on the path's first cell has none
        // before it, so the cell (5, 6) serves instead.
        EXPECT_TRUE(data.getTile(reached == 0 ? Cell{5, 6} : path[reached - 1]).isPlayerPos);

        std::set<std::pair<int, int>> visited;
        for (int i = 0; i < std::ssize(path); ++i) {
            const auto [x, y] = path[i];
            ASSERT_TRUE(x >= 2 && x <= 58 && visited.insert({x, y}).second);
            ASSERT_TRUE(i == 0 || std::abs(x - path[i - 1].x) + std::abs(y - path[i - 1].y) == 1);
            // The level's own cell is solid too, one beyond the cell where the player stands.
            ASSERT_EQ(data.getTile(path[i]).isSolidPath, i <= reached);
        }
    }
}

/// A map made for one level and then shown at another is the map made for that other level, cell for cell.
TEST(MapData, ShowsAnotherLevelAsIfMadeForIt) {
    const auto cells = [](MapData& data) {
        std::vector<std::tuple<int, int, int, bool, bool>> cells;
        // verTiles() is the index of the last row, hence the <=.
        for (int row = 0; row <= data.verTiles(); ++row)
            for (int column = 0; column < MapData::horTiles; ++column) {
                const MapTile& tile = data.getTile({column, row});
                cells.emplace_back(tile.type, tile.subType, tile.level, tile.isSolidPath, tile.isPlayerPos);
            }
        return cells;
    };
    const struct {
        std::uint32_t seed;
        int from, to;
    } visits[] = {{1, 0, 5}, {1, 5, 0}, {1, 3, 199}, {0, 199, 17}, {77, 8, 9}, {77, 9, 10}, {1342177, 120, 121}};
    for (const auto& visit : visits) {
        MapData shown = generated(visit.seed, 200, visit.from);
        shown.showProgress(visit.to);
        MapData made = generated(visit.seed, 200, visit.to);
        EXPECT_EQ(cells(shown), cells(made)) << visit.seed << ": from " << visit.from << " to " << visit.to;
    }
}

} // namespace
} // namespace game::screens::map
