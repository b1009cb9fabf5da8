/*
 * Builds small scenes on a stage, draws them through filters and compares single pixels with
 * colours worked out by hand. The Drawing fixture supplies the stage, the renderer and the helpers
 * that add images and compare pixels. A test sets up nodes and filters, has the scene drawn by
 * shows() or capture(), and only then reads drawCalls(), so a count belongs to a drawing that has
 * just been made. The counts matter as much as the colours, since they show which filters are
 * drawn without extra work.
 */
#include "runtime/display/ColorMatrixFilter.hpp"
#include "runtime/display/DisplacementMapFilter.hpp"
#include "runtime/display/DropShadowFilter.hpp"
#include "tests/runtime/render/Drawing.hpp"

namespace runtime::render {
namespace {

using namespace display;
using core::make;
using Filters = Drawing;

TEST_F(Filters, AColourMatrixRecoloursOnlyTheNodeAndCostsNothingWhenNeutral) {
    const auto filter = make<ColorMatrixFilter>();
    // Colours are premultiplied ARGB: 0x80602020 is the first pixel's 0xC04040 at half alpha.
    // Stretched to 60 units, each pixel is 20 wide, so x = 10, 40 and 60 fall in the opaque, the
    // half and the empty one.
    const auto image = addImage(stage, row({0xFFC04040, 0x80602020, 0}), {10, 10, 60, 20});
    image->setFilter(filter);

    // Grey for 0xC04040 is about 64 + 0.3 * 128 = 102, or 0x66. A hue turn of 1 mirrors each
    // channel about that grey: 2 * 102 - 192 = 12 and 2 * 102 - 64 = 140, hence 0x0C8C8C.
    // Adjustments apply in the order of the calls: brightening first gives 0xE06060, which inverts
    // to 0x1F9F9F.
    const std::pair<std::function<void()>, std::uint32_t> cases[] = {
        {[&] { filter->invert(); }, 0x3FBFBF},
        {[&] { filter->adjustBrightness(1); }, white},
        {[&] { filter->adjustSaturation(-1); }, 0x666666},
        {[&] { filter->adjustHue(1); }, 0x0C8C8C},
        {[&] { filter->adjustHue(0.5), filter->adjustHue(-0.5); }, 0xC04040},
        {[&] { filter->adjustBrightness(0.125), filter->invert(); }, 0x1F9F9F},
        {[&] { filter->adjustHue(0), filter->adjustSaturation(0), filter->adjustBrightness(0); }, 0xC04040}};
    for (const auto& [adjust, color] : cases) {
        // Adjustments add up on a filter, so each case has to start from neutral.
        filter->reset();
        adjust();
        EXPECT_TRUE(stage->changed());
        // The half-transparent pixel over black shows half the colour. The mask drops the bit that
        // the shift carries into the next channel: 0x3FBFBF becomes 0x1FDFDF, then 0x1F5F5F. The
        // empty pixel has to stay black even when inverted.
        EXPECT_TRUE(shows({{10, 10, color}, {40, 20, color >> 1 & 0x7F7F7F}, {60, 20, black}, {9, 10, black}}));
    }
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(Filters, RecolouredQuadsShareCallsWithTheirOwnTones) {
    // More tones than one call takes, each brighter than the last. The first is neutral, and has none.
    constexpr int quads = 40;
    for (int index = 0; index < quads; ++index) {
        const auto filter = make<ColorMatrixFilter>();
        filter->adjustBrightness(index / 50.0);
        const auto quad = stage->add<Quad>(2, 10, black);
        quad->setX(2 * index);
        quad->setFilter(filter);
    }
    // Integer rounding to the nearest step: index 1 gives 280 / 50 = 5, so 0x050505.
    const auto grey = [](int index) { return (index * 255 + 25) / 50 * 0x010101u; };
    EXPECT_TRUE(shows({{0, 5, black}, {2, 5, grey(1)}, {62, 5, grey(31)}, {64, 5, grey(32)}, {78, 5, grey(39)}}));
    EXPECT_EQ(renderer.drawCalls(), 2);
}

TEST_F(Filters, ARecolouredGroupIsClampedAsAWholeAndNeedsNoPass) {
    constexpr int groups = 3;
    for (int index = 0; index < groups; ++index) {
        const auto group = stage->add<Sprite>();
        group->add<Quad>(20, 20, 0x404040);
        // Half red over 0x404040 is about 0xA02020. Adding 0.5, or 0x80, to the blended result
        // clamps red alone and gives 0xFFA0A0.
        group->add<Quad>(20, 10, red)->setAlpha(0.5);
        group->setX(30 * index);
        const auto filter = make<ColorMatrixFilter>();
        filter->adjustBrightness(0.5);
        group->setFilter(filter);
    }
    // Each part clamped on its own would give 0xDFA0A0 where the two overlap.
    EXPECT_TRUE(shows({{5, 5, 0xFFA0A0}, {5, 15, 0xBFBFBF}, {65, 5, 0xFFA0A0}, {25, 5, black}}));
    EXPECT_EQ(renderer.drawCalls(), groups + 1);
}

TEST_F(Filters, CachedOutputSlidesUntilTheContentChangesAndIsFreedWithTheFilter) {
    const std::size_t bytesBefore = Texture::totalBytes();
    const auto group = stage->add<Sprite>();
    const auto quad = group->add<Sprite>()->add<Quad>(40, 40, red);
    const auto filter = make<ColorMatrixFilter>();
    filter->invert();
    filter->cache();
    group->setFilter(filter);
    // The quad now covers -30 to 10, so most of it is off the stage when the output is first
    // cached. That part must be in the cache all the same, because the next move brings it into
    // view.
    group->setX(-30);
    EXPECT_TRUE(shows({{5, 5, 0x00FFFF}}));

    group->setX(50);
    group->setAlpha(0.5);
    EXPECT_TRUE(shows({{5, 5, black}, {50, 5, 0x008080}, {89, 5, 0x008080}}));
    EXPECT_EQ(renderer.drawCalls(), 1);
    // The quad sits two levels below the filtered group, and its change still has to renew the
    // cache. Blue inverts to 0xFFFF00, which the group's alpha halves to 0x808000.
    quad->setColor(blue);
    EXPECT_TRUE(shows({{50, 5, 0x808000}}));
    group->setScale(0.5);
    EXPECT_TRUE(shows({{69, 5, 0x808000}, {70, 5, black}}));

    group->setFilter(nullptr);
    renderer.capture(*stage);
    EXPECT_EQ(Texture::totalBytes(), bytesBefore);
}

TEST_F(Filters, ADisplacementFollowsTheBlueOfItsMapEvenFromBeyondTheScreen) {
    const auto picture = addImage(stage, row({0xFFFF0000, 0xFF00FF00, 0xFF0000FF}), {0, 0, 150, 50});
    const auto filter = make<DisplacementMapFilter>(
        row({0xFFFFFF80, 0xFFFFFF80, 0xFF0000C0, 0xFF0000C0, 0xFF0000C0, 0xFF0000C0, 0xFF0000C0, 0xFF0000C0}), 80, 80);
    picture->setFilter(filter);
    // Blue 0xC0 is 64 above the neutral 0x80, so a scale of 80 shifts by 64 / 256 * 80 = 20. The
    // pixel at 79 reads the picture at 99, still green, and the one at 80 reads 100, where blue
    // begins.
    EXPECT_TRUE(shows({{10, 10, red}, {79, 10, green}, {80, 10, blue}, {99, 49, blue}, {99, 50, black}}));
    // The shift is now 10 the other way: 59 reads 49, the last red column, and 60 reads 50.
    filter->setScale(-40, 0);
    EXPECT_TRUE(shows({{0, 10, red}, {59, 10, red}, {60, 10, green}}));
}

TEST_F(Filters, AShadowLiesBehindItsNodeWithinMasksAndOtherFilters) {
    stage->setColor(white);
    const auto group = stage->add<Sprite>();
    const auto quad = group->add<Quad>(100, 100, red);
    const auto shape = make<Quad>(40, 60);
    shape->setRotation(0.001);
    const auto masked = group->add<Sprite>();
    masked->addChild(quad);
    quad->setMask(shape);
    masked->setFilter(make<DropShadowFilter>(20, 0, blue, 1, 2, 0.5));
    // The masked quad covers x from 0 to 40 and y from 0 to 60. Its shadow lies 20 to the right,
    // so blue shows only from 40 to 60. The shadow is cast by what the mask leaves, not by the
    // whole quad.
    EXPECT_TRUE(shows({{35, 30, red}, {50, 30, blue}, {70, 30, white}, {50, 70, white}}));
    EXPECT_NEAR(renderer.capture(*stage).at(60, 30)[0], 150, 20) << "the edge is soft";

    const auto inverting = make<ColorMatrixFilter>();
    inverting->invert();
    group->setFilter(inverting);
    group->setClipRect({0, 0, 100, 40});
    // The outer filter inverts node and shadow together, while the white stage behind them stays
    // as it is. The clip ends at y = 40, so the shadow is gone at 45.
    EXPECT_TRUE(shows({{35, 30, 0x00FFFF}, {50, 30, 0xFFFF00}, {50, 45, white}}));
}

} // namespace
} // namespace runtime::render
