/*
 * Lays out short texts and checks line counts, sizes and glyph positions, and at the end draws
 * with Canvas and checks pixels. The tests measure their texts with widthOf() instead of fixing
 * widths in numbers, and build boxes from the result. A box keeps 2 units free on each side, so a
 * text needs its own width plus 4, and the tests add 5 to leave a little slack. Both helpers use
 * the fixture's format, so a change to it counts for all later calls in that test.
 */
#include "runtime/text/Layout.hpp"

#include "runtime/text/Canvas.hpp"
#include "runtime/text/Face.hpp"
#include "tests/runtime/text/InstalledFonts.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace runtime::text {
namespace {

class TextLayout : public testing::Test {
protected:
    Layout lay(std::string_view text, const Box& box) const { return layOut({text, format}, box); }
    // A box that grows both ways neither wraps nor shrinks the text, so this is its natural width
    // without the margins.
    double widthOf(std::string_view text) const {
        return lay(text, {.autoSize = AutoSize::BothDirections}).textBounds.width;
    }

    InstalledFonts fonts;
    TextFormat format{.font = "Lato", .size = 20}; // whose lines are 24 high
};

TEST_F(TextLayout, KernsAndBorrowsMissingGlyphs) {
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5);

    format.font = Fonts::current().familyOf("LobsterTwo-Italic.otf");
    // The first font lacks the Cyrillic letter and the icon, so each comes from another face,
    // while the order of the glyphs stays.
    const Layout mixed = lay("aЖ\uF013", {200, 50});
    ASSERT_EQ(mixed.glyphs.size(), 3u);
    EXPECT_EQ(mixed.glyphs[0].face->family(), "Lobster Two");
    EXPECT_EQ(mixed.glyphs[1].face->family(), "Lato");
    EXPECT_EQ(mixed.glyphs[2].face->family(), "FontAwesome");
}

/// What a capital's height is taken for is where the ink of an "H" ends, in each face of the game.
TEST_F(TextLayout, KnowsTheHeightOfACapitalInEachFace) {
    constexpr double size = 100;
    for (const std::string file : {"Lato-BoldItalic.ttf", "LobsterTwo-Italic.otf"}) {
        format.font = Fonts::current().familyOf(file);
        const Face& face = Fonts::current().face(format);
        const Coverage capital = face.rasterise(face.shape(U"H").front().index, size);
        // y grows downwards from the baseline, so the top of the ink is negative and its negation
        // is the height.
        EXPECT_NEAR(face.capHeight() * size, -capital.top, 2) << file;
        EXPECT_LT(face.capHeight(), face.ascent()) << file;
    }
}

TEST_F(TextLayout, WrapsAlignsAndSizesItsBox) {
    format.leading = 3;
    format.hAlign = HAlign::Right;
    const Layout wrapped = lay("one two three\n\nfour", {widthOf("one two") + 5, 1, AutoSize::Vertical});
    EXPECT_EQ(wrapped.lineCount, 4);
    // The lines are "one two", "three", an empty one and "four": 4 * 24, plus a leading of 3 in
    // each of the three gaps, plus the margins of 4, makes 109.
    EXPECT_NEAR(wrapped.height, 4 * 24 + 3 * 3 + 4, 1);
    EXPECT_NEAR(wrapped.textBounds.right(), wrapped.width - 2, 1e-9);

    const Layout unwrapped = lay("one two three", {10, 100, AutoSize::Horizontal});
    EXPECT_EQ(unwrapped.lineCount, 1);
    EXPECT_EQ(unwrapped.width, std::ceil(widthOf("one two three") + 4));
    EXPECT_EQ(unwrapped.height, 100);
    EXPECT_NEAR(unwrapped.textBounds.centre().y, 50, 1e-9);
}

TEST_F(TextLayout, LosesNothingInABoxThatIsTooSmall) {
    // The box lacks the 4 units of the margins and is lower than a line. The text should shrink
    // slightly rather than wrap.
    const Layout tight = lay("Level twelve", {widthOf("Level twelve"), 20});
    EXPECT_EQ(tight.lineCount, 1);
    EXPECT_GT(tight.glyphs[0].size, 18);

    // The last glyph has to be the final letter even in a box of no size, so no text was dropped.
    for (const double side : {0, 3, 5, 12, 40})
        EXPECT_EQ(lay("abcdefgh \n ijkl", {side, side}).glyphs.back().index, lay("l", {}).glyphs[0].index) << side;
    EXPECT_EQ(lay("abcdefghijkl", {40, 10}).glyphs.size(), 12u);

    const Layout shrunk = lay("Wheelbarrow", {.width = 40, .height = 40, .wordWrap = false, .autoScale = true});
    // The margins leave 36 of the 40 units. The lower bound catches text that shrinks further than
    // it must.
    EXPECT_LE(shrunk.textBounds.width, 36);
    EXPECT_GT(shrunk.textBounds.width, 33);
}

TEST_F(TextLayout, HyphenatesAtSyllables) {
    const Layout layout = lay("Butterfly", {.width = widthOf("Butter-") + 5, .height = 60, .hyphenate = true});
    // Nine letters and the added hyphen, which is glyph 6. The "f" after it begins the second
    // line.
    ASSERT_EQ(layout.glyphs.size(), 10u);
    EXPECT_EQ(layout.glyphs[6].index, lay("-", {}).glyphs[0].index);
    EXPECT_GT(layout.glyphs[7].pen.y, layout.glyphs[6].pen.y);
    EXPECT_EQ(layout.glyphs[0].size, 20);

    // A word without a syllable to divide at shrinks to fit, unless it may be divided between letters.
    const Box narrow{.width = widthOf("Teap") + 5, .height = 60, .hyphenate = true, .autoScale = true};
    EXPECT_EQ(lay("Teapot", narrow).lineCount, 1);
    EXPECT_LT(lay("Teapot", narrow).glyphs[0].size, 20);
    Box divided = narrow;
    divided.breakWords = true;
    const Layout broken = lay("Teapot", divided);
    EXPECT_EQ(broken.lineCount, 2);
    EXPECT_EQ(broken.glyphs[0].size, 20);
    // The division shows a hyphen, and leaves no single letter alone on the second line.
    ASSERT_EQ(broken.glyphs.size(), 7u);
    const auto secondLine = std::ranges::find_if(
        broken.glyphs, [&](const PlacedGlyph& glyph) { return glyph.pen.y > broken.glyphs[0].pen.y; });
    ASSERT_NE(secondLine, broken.glyphs.begin());
    EXPECT_EQ(std::prev(secondLine)->index, lay("-", {}).glyphs[0].index);
    EXPECT_GE(broken.glyphs.end() - secondLine, 2);
}

TEST_F(TextLayout, CanvasDrawsShapesAndOutlinedTextPremultiplied) {
    Canvas shape(40, 40);
    shape.fillRoundedRect({0, 0, 40, 40}, CornerRadii{.topLeft = 10}, {0xFF0000, 0.5});
    // Only the top left corner is rounded, so its outermost pixel stays empty while the top right
    // one is filled. Half red is 0x80800000 because the colour is multiplied by its alpha.
    EXPECT_EQ(shape.bitmap().argb(0, 0), 0u);
    EXPECT_EQ(shape.bitmap().argb(39, 0), 0x80800000);

    Canvas dot(60, 60);
    dot.drawText("\uF111", {.font = "FontAwesome", .size = 40, .color = 0x0000FF}, {0, 0, 60, 60},
                 Glow{.color = 0xFF0000, .blur = 8, .strength = 10});
    // The icon is a filled disc. The centre shows its own blue above the glow, x = 10 lies outside
    // the disc where the strong glow is solid red, and x = 5 is beyond the glow.
    EXPECT_EQ(dot.bitmap().argb(30, 30), 0xFF0000FF);
    EXPECT_EQ(dot.bitmap().argb(10, 30), 0xFFFF0000);
    EXPECT_EQ(dot.bitmap().argb(5, 30), 0u);
}

} // namespace
} // namespace runtime::text
