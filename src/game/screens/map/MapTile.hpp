#pragma once

namespace game::screens::map {

/// The side of a grid cell in map units.
inline constexpr int tileSize = 64;

/// A column and a row of the map's grid.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

/// What one cell of the map holds.
struct MapTile {
    enum Type { TYPE_EMPTY, TYPE_BONUS, TYPE_PATH, TYPE_LEVEL };

    /// The corners are named by the way they are walked: CLD is left, then down. The last two are reserved.
    enum SubType {
        SUBTYPE_NONE,
        SUBTYPE_PATH_HOR,
        SUBTYPE_PATH_VER,
        SUBTYPE_PATH_CLD,
        SUBTYPE_PATH_CRD,
        SUBTYPE_PATH_CDR,
        SUBTYPE_PATH_CDL,
        SUBTYPE_BONUS_MATCH3,
        SUBTYPE_BONUS_PAIRS
    };

    Cell pos;
    Type type = TYPE_EMPTY;
    SubType subType = SUBTYPE_NONE;
    int level = -1;
    /// The player has come this far.
    bool isSolidPath = false;
    bool isPlayerPos = false;
};

} // namespace game::screens::map
