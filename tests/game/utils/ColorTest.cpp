/*
 * Checks colour arithmetic, the schemes built from one colour, and the wheel that holds a list of
 * colours and a cursor. Most expectations are exact hex values, so a change in rounding shows at
 * once. Wheels are flattened by hexesOf, which makes both their colours and their order part of
 * the check.
 */
#include "game/utils/BasicColors.hpp"
#include "game/utils/ColorTool.hpp"
#include "runtime/core/Bitmap.hpp"
#include "runtime/core/Random.hpp"

#include <gtest/gtest.h>

namespace game::utils {
namespace {

using Hexes = std::vector<std::uint32_t>;

Hexes hexesOf(const ColorWheel& wheel) {
    Hexes hexes;
    for (const SharedColor& color : wheel.getAsList())
        hexes.push_back(color->getHex());
    return hexes;
}

TEST(Color, BrightnessStepsTruncateExactly) {
    // Steps are percentage points of brightness: 207 / 255 is 81.18 %, less 25 gives 56.18 %, and
    // 143.25 is cut to 0x8F. Beyond either end the brightness is clamped. Even a step of 0 may
    // lose one, as 0xF0 becoming 0xEF shows, because the channels are converted and truncated
    // again.
    const struct {
        std::uint32_t color;
        double step;
        std::uint32_t expected;
    } cases[] = {{0x9CC1CF, -25, 0x6B858F}, {0x9CC1CF, -50, 0x3B4A4F}, {0x9CC1CF, -85, 0x000000},
                 {0x9CC1CF, 25, 0xC0EDFF},  {0x9CC1CF, 85, 0xC0EDFF},  {0xFFFFFF, -30, 0xB2B2B2},
                 {0x000000, 25, 0x3F3F3F},  {0xF0F0F0, 0, 0xEFEFEF},   {0xABCDEF, 0, 0xAACCEE},
                 {0x9CC1CF, 0, 0x9CC1CF},   {0xFF808080, 0, 0x808080}};
    for (const auto& [hex, step, expected] : cases) {
        Color color = Color::fromHex(hex);
        // A step of 0 takes the darkening path.
        EXPECT_EQ((step > 0 ? color.brighten(step) : color.darken(-step)).getHex(), expected) << std::hex << hex;
    }
}

TEST(Color, HuesRotateAndGreysHaveNone) {
    const Color theme = Color::fromHex(0x9CC1CF);
    EXPECT_EQ(theme.getHue(), 196.47058823529414);
    EXPECT_EQ(theme.getSaturation(), 24.637681159420286);
    EXPECT_EQ(theme.getBrightness(), 81.17647058823529);
    EXPECT_EQ(theme.rgbRotate(10).getHex(), 0x9CC9CFu);
    EXPECT_EQ(Color::fromHex(0xFF0000).rgbRotate(-360).getHex(), 0xFF0000u);
    EXPECT_EQ(Color::fromHex(0xFF00FF).rgbRotate(-60).getHex(), 0xFF0000u);
    // On the red-yellow-blue wheel the complement of red is a green at 138 degrees, not the cyan
    // at 180 of the light wheel.
    EXPECT_NEAR(Color::fromHex(0xFF0000).rybComplement().getHue(), 138, 1e-9);

    const Color grey = Color::fromHex(0x808080);
    // A grey has no hue, which -1 marks; rotation must leave such a colour alone and not treat -1
    // as an angle.
    EXPECT_EQ(grey.getHue(), -1);
    EXPECT_EQ(grey.rgbRotate(77).getHex(), 0x808080u);
    EXPECT_EQ(grey.rybRotate(77).getHex(), 0x808080u);
}

TEST(Color, ResetReturnsToWhatWasPinned) {
    Color color = Color::fromHex(0x336699);
    // Until pin is called the remembered colour is 0; pin then records 0x336699, and that is what
    // reset brings back after the darkening.
    EXPECT_EQ(color.getOriginalHex(), 0u);
    color.pin().darken(30).reset();
    EXPECT_EQ(color.getHex(), 0x336699u);
}

TEST(Color, SchemesHoldTheirColoursInOrder) {
    const Color blue = Color::fromHex(0x336699);
    // The starting colour comes first in each list. The last two therefore hold it twice, since
    // their steps also begin at it: black to (200, 100, 0) passes (100, 50, 0) halfway, and hue
    // 240 to 0 passes green at 120.
    const std::pair<ColorWheel, Hexes> cases[] = {
        {blue.toSplitComplementList(), {0x336699, 0xB2643B, 0xB29F3B}},
        {blue.toComplementaryList(), {0x336699, 0x152A3F, 0xA0C3E5, 0x997133, 0x3F2F15, 0xE5CAA0}},
        {blue.toLeftComplementaryList(), {0x336699, 0x152A3F, 0xA0C3E5, 0x995633, 0x3F2315, 0xE5B8A0}},
        {blue.toAnalogous(), {0x336699, 0x152138, 0x222B59, 0x4693B8, 0x225159}},
        {blue.toMonochrome(), {0x336699, 0x91BBE5, 0x224466, 0x6D8DAD, 0x4C99E5}},
        {blue.toTriad(), {0x336699, 0xB2413B, 0xA1B23B}},
        {blue.toTetrad(), {0x336699, 0x66225A, 0xB2843B, 0x4DB23B}},
        {blue.toCompound(), {0x336699, 0x4A48D8, 0x252533, 0x997559, 0xE57135, 0x33190B}},
        {Color().gradientTo(std::make_shared<Color>(200, 100, 0), 4), {0, 0, 0x643200, 0xC86400}},
        {Color(0, 0, 255).rotateTo(Color(255, 0, 0), 4), {0x0000FF, 0x0000FF, 0x00FF00, 0xFF0000}},
    };
    for (const auto& [wheel, expected] : cases)
        EXPECT_EQ(hexesOf(wheel), expected);
}

TEST(Color, RandomShadesKeepTheHueAndLeaveOutRepeats) {
    runtime::core::Random chance(1);
    const Color blue = Color::fromHex(0x336699);
    const ColorWheel dark = blue.toDark();
    ASSERT_EQ(dark.length(), 10);
    for (const SharedColor& shade : dark.getAsList()) {
        EXPECT_NEAR(shade->getHue(), 210, 1e-9);
        // The tolerances stand for ranges: saturation from 70 to 100 and, below, brightness from
        // 15 to 40.
        EXPECT_NEAR(shade->getSaturation(), 85, 15);
        EXPECT_NEAR(shade->getBrightness(), 27.5, 12.5);
    }
    // Both ranges are a single point, so the ten shades asked for are all the same and one is
    // kept.
    EXPECT_EQ(blue.getRange({50, 50}, {50, 50}, 10).length(), 1);
}

TEST(ColorWheel, TheCursorMovesByItsMode) {
    // The first colour read is the one at index 0, so the cursor moves after the read. Ping-pong
    // turns at the ends without giving 3 or 0 twice in a row.
    const std::pair<std::string_view, Hexes> cases[] = {{ColorWheel::CLOCKWISE, {0, 1, 2, 3, 0, 1, 2, 3}},
                                                        {ColorWheel::COUNTER_CLOCKWISE, {0, 3, 2, 1, 0, 3, 2, 1}},
                                                        {ColorWheel::PINGPONG, {0, 1, 2, 3, 2, 1, 0, 1}}};
    for (const auto& [mode, expected] : cases) {
        // A new wheel for each mode puts the cursor back at the start.
        ColorWheel wheel;
        for (std::uint32_t hex = 0; hex < 4; ++hex)
            wheel.addColor(Color::fromHex(hex));
        wheel.rotationMode = mode;
        for (const std::uint32_t hex : expected)
            EXPECT_EQ(wheel.getColor()->getHex(), hex) << mode;
    }
}

TEST(ColorWheel, APictureGivesOnlyColoursThatDiffer) {
    runtime::core::Bitmap picture(3, 1);
    // Four bytes make a pixel: red, a red that is barely different, and blue. The second is too
    // close to the first to be listed, and a limit of 1 then leaves out blue as well.
    picture.pixels = {255, 0, 0, 255, 250, 2, 2, 255, 0, 0, 255, 255};
    EXPECT_EQ(hexesOf(ColorWheel::fromImage(picture)), (Hexes{0xFF0000, 0x0000FF}));
    EXPECT_EQ(hexesOf(ColorWheel::fromImage(picture, 1)), Hexes{0xFF0000});
}

TEST(BasicColors, AreRoundedToHundredths) {
    // The web colour is (220, 20, 60): 220 / 255 rounds to 0.86, which gives back 219, and 60 /
    // 255 rounds to 0.24, which gives 61.
    EXPECT_TRUE(BasicColors::CRIMSON->isEqual(Color(219, 20, 61)));
    EXPECT_TRUE(BasicColors::LIGHTPINK->isEqual(Color(255, 181, 194)));
    EXPECT_TRUE(BasicColors::MIDNIGHTBLUE->isEqual(Color(26, 26, 112)));
    EXPECT_TRUE(BasicColors::FIREBRICK->isEqual(Color(179, 33, 33)));
    EXPECT_TRUE(BasicColors::PURPLE->isEqual(Color(128, 0, 128)));

    const ColorWheel all = BasicColors::getBasicHtmlColors();
    ASSERT_EQ(all.length(), 143);
    // Compares the shared pointers, so the list must hold the very object of the constant and not
    // an equal colour.
    EXPECT_EQ(all.getAsList().front(), BasicColors::LIGHTPINK);
    EXPECT_EQ(all.getAsList().back(), BasicColors::TRANSPARENT);
    EXPECT_TRUE(all.hasColor(*BasicColors::GREY));
    EXPECT_TRUE(BasicColors::WHEAT->isEqual(Color(245, 222, 18)));
}

} // namespace
} // namespace game::utils
