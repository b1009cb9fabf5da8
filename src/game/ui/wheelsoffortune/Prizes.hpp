/*
 * Lists what each of the wheel's eight segments pays, with the message for the player. An entry's
 * position, its `segmentIDX` and its place in the picture have to agree, so moving one means
 * moving all three.
 */
#pragma once

#include <array>
#include <string_view>

namespace game::ui::wheelsoffortune {

/// What one segment of the wheel gives.
struct WOFResultVO {
    static constexpr std::string_view TYPE_WIN = "win";
    static constexpr std::string_view TYPE_HINTS = "hints";
    static constexpr std::string_view TYPE_BAD_LUCK = "badLuck";
    static constexpr std::string_view TYPE_TRY_AGAIN = "tryAgain";

    // Counts from 0 and equals the position in `prizes`: the 200 coins have 4 and stand at index
    // 4.
    int segmentIDX;
    std::string_view type;
    /// Coins or hints.
    int winValue = -1;
    const char* label = "";
};

/// In the order of the wheel's picture.
inline constexpr std::array<WOFResultVO, 8> prizes{{
    {0, WOFResultVO::TYPE_HINTS, 5, "You won 5 Hints!"},
    {1, WOFResultVO::TYPE_WIN, 100, "You won 100 Coins!"},
    {2, WOFResultVO::TYPE_WIN, 10, "You won 10 Coins!"},
    {3, WOFResultVO::TYPE_BAD_LUCK, 0, "Better luck next time!"},
    {4, WOFResultVO::TYPE_WIN, 200, "You won 200 Coins!"},
    {5, WOFResultVO::TYPE_WIN, 50, "You won 50 Coins!"},
    {6, WOFResultVO::TYPE_TRY_AGAIN, 0, "Extra spin!"},
    {7, WOFResultVO::TYPE_WIN, 25, "You won 25 Coins!"},
}};

} // namespace game::ui::wheelsoffortune
