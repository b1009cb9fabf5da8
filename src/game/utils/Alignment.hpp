/*
 * Names nine positions in a rectangle by short text codes; a corner puts the vertical letter
 * before the horizontal one, as in "TL", and the middle is "C".
 */
#pragma once

namespace game::utils {

/// The codes that `DisplayUtils::fitIntoRect` takes.
struct Alignment {
    static constexpr const char* BOTTOM = "B";
    static constexpr const char* BOTTOM_LEFT = "BL";
    static constexpr const char* BOTTOM_RIGHT = "BR";
    static constexpr const char* LEFT = "L";
    static constexpr const char* MIDDLE = "C";
    static constexpr const char* RIGHT = "R";
    static constexpr const char* TOP = "T";
    static constexpr const char* TOP_LEFT = "TL";
    static constexpr const char* TOP_RIGHT = "TR";
};

} // namespace game::utils
