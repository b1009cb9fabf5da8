/*
 * Checks drawn pictures by their pixels and visible bounds, and the error for a cutout that does
 * not exist.
 */
#include "art/interface/Pictures.hpp"
#include "art/interface/Title.hpp"
#include "art/interface/kit/Canvas.hpp"
#include "art/interface/kit/Cutout.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace art::interface {
namespace {

using picture::Picture;
using picture::Rect;

TEST(Interface, ShapesCombineAndAnOutlineGrowsThemOnEverySide) {
    Canvas canvas = Canvas::centred(40, 40, 2);
    canvas.draw(box(20, 10) - circle(3), flat(0xff0000).outlined(1, 0x0000ff));
    const Picture drawn = canvas.picture();

    // At scale 2 the centre is pixel 40, 40. The box with its outline measures 22 by 12 units,
    // hence 44 by 24 pixels, starting at 40 - 22 = 18 and 40 - 12 = 28.
    EXPECT_EQ(drawn.visibleBounds(128), (Rect{18, 28, 44, 24}));
    EXPECT_EQ(drawn.at(26, 40), (picture::Pixel{255, 0, 0, 255}));
    EXPECT_GT(drawn.at(18, 40).b, 200);
    EXPECT_EQ(drawn.at(40, 40).a, 0);
}

TEST(Interface, TheWallpaperTilesWithoutASeam) {
    const Picture tile = wallpaper();
    const int last = tile.width() - 1;
    int across = 0, down = 0;
    for (int i = 0; i <= last; ++i) {
        // Opposite edges meet when the tile repeats, so their differences are summed along the
        // side; the limits below allow an average of about `grain` a pixel.
        across += std::abs(tile.at(0, i).g - tile.at(last, i).g);
        down += std::abs(tile.at(i, 0).g - tile.at(i, last).g);
    }
    constexpr int grain = 4;
    EXPECT_LT(across, grain * last);
    EXPECT_LT(down, grain * last);
}

TEST(Interface, ALongTitleStaysInsideItsPicture) {
    const Picture drawn = title("The Long Winter of Mossvale", "A very much longer tale of things that were lost", 120);
    const Rect ink = drawn.visibleBounds(128);
    // With the strict comparison below, this fails as soon as ink touches the first or last
    // column.
    EXPECT_GT(ink.x, 0);
    EXPECT_LT(ink.right(), drawn.width());
}

TEST(Interface, AnUnknownCutoutIsNamedInTheError) {
    EXPECT_THAT([] { cutout("jabberwock", 10); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no picture named jabberwock")));
}

} // namespace
} // namespace art::interface
