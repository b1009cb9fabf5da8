#include "game/utils/Contrast.hpp"

#include <gtest/gtest.h>

namespace game::utils {
namespace {

TEST(Contrast, RatiosFollowTheLightOfBothColours) {
    const struct {
        std::uint32_t first;
        std::uint32_t second;
        double expected;
    } cases[] = {{0x000000, 0xFFFFFF, 21},   {0xFFFFFF, 0x000000, 21},   {0x777777, 0x777777, 1},
                 {0x3C3C3C, 0x8B9C96, 3.83}, {0x767676, 0xFFFFFF, 4.54}, {0xFF0000, 0x000000, 5.25}};
    for (const auto& [first, second, expected] : cases)
        EXPECT_NEAR(Contrast::ratio(first, second), expected, 0.01) << std::hex << first << " on " << second;
}

TEST(Contrast, ColoursThatFailAreShadedUntilTheyRead) {
    const struct {
        std::uint32_t ground;
        std::uint32_t color;
        double least;
    } cases[] = {
        {0x8B9C96, 0x3C3C3C, 4.5}, // the old tile and its grey ink go darker
        {0x202020, 0x505050, 4.5}, // dim text on a dark ground goes lighter
        {0x9CC1CF, 0x6B858F, 7},   // the default theme's dark shade on its light one
        {0x808080, 0x7F7F7F, 21},  // nothing reaches 21 on grey: the best of black and white
    };
    for (const auto& [ground, color, least] : cases) {
        const std::uint32_t read = Contrast::readableOn(ground, color, least);
        const double best = std::max(Contrast::ratio(0x000000, ground), Contrast::ratio(0xFFFFFF, ground));
        EXPECT_GE(Contrast::ratio(read, ground), std::min(least, best) - 1e-9) << std::hex << color << " on " << ground;
    }
    // What already reads is kept as it is.
    EXPECT_EQ(Contrast::readableOn(0xF4ECDA, 0x400327), 0x400327u);
    EXPECT_EQ(Contrast::groundFor(0xFFFFFF, 0x2B0119), 0x2B0119u);
}

TEST(Contrast, AGroundKeepsTheHueOfItsColour) {
    // White text on the default theme's pale blue needs a darker blue, not black.
    const std::uint32_t ground = Contrast::groundFor(0xFFFFFF, 0x9CC1CF);
    EXPECT_GE(Contrast::ratio(0xFFFFFF, ground), Contrast::readable);
    const int red = (ground >> 16) & 0xFF;
    const int blue = ground & 0xFF;
    EXPECT_GT(blue, red);
    EXPECT_NE(ground, 0x000000u);
}

} // namespace
} // namespace game::utils
