/*
 * Paints a title picture from back to front: a soft dark haze, a wreath of leaves in three layers,
 * blossoms and mushrooms, then the ribbon, the lettering and two sparkles. Later drawings cover
 * earlier ones, so the order of the calls in title() is what keeps the name readable over the
 * leaves.
 */
#include "art/interface/Title.hpp"

#include "art/interface/Motifs.hpp"
#include "art/interface/kit/Cutout.hpp"
#include "art/interface/kit/Lettering.hpp"
#include "art/interface/kit/Lighting.hpp"

namespace art::interface {
namespace {

constexpr double designWidth = 480;
constexpr Colour deepShade{0x0c2414};

/// Each leaf is painted on its own, in its own green, so that the wreath has depth.
void drawWreath(Canvas& canvas, const Line& stem, int count, double leafLength, double light) {
    // Needs a count of at least 2, because the step along the stem divides by count - 1. With 15
    // leaves the share falls from 1 to 0 in steps of 1/14, and odd and even leaves lean to
    // opposite sides.
    for (int i = 0; i < count; ++i) {
        const Station station = stationOn(stem, 1 - i / (count - 1.0));
        const double spread = (i % 2 ? 1 : -1) * (38 + 16 * scatter(i, count));
        // The arguments of scatter() are swapped from the line before, so that a leaf's length
        // does not simply follow its angle.
        const Shape blade = leaf(leafLength * (1 + 0.22 * scatter(count, i)));
        const auto placed = [&](const Shape& shape) {
            return shape.turned(station.heading + spread).at(station.position).mirrored();
        };
        const Colour green = colourOn({0x1c5a34, 0x3f8c30, 0x86bc38, 0xc4dc50}, light + 0.2 * scatter(i, 7));
        canvas.draw(placed(blade), foliage(5).painted(plain(green)).outlined(1, deepShade).raised(2));
        canvas.draw(placed(taper({{0, 0}, {0.5, -0.65 * leafLength}}, 1.4, 0.3)), flat({0xf0ffb0, 0.45}));
    }
}

void drawBlossoms(Canvas& canvas) {
    for (const Point place : {Point{58, -78}, Point{194, 40}, Point{112, -74}}) {
        canvas.draw(blossom(9).turned(place.x).at(place).mirrored(), enamel(0xfff0f4, 3).outlined(0.9).raised(1.5));
        canvas.draw(circle(2.8).at(place).mirrored(), gold(2.8));
    }
}

} // namespace

picture::Picture title(std::string_view name, std::string_view subtitle, int width) {
    // Positions are on a sheet 480 by 240 whatever the width: a width of 960 gives a resolution of
    // 2 and leaves the numbers below as they are.
    Canvas canvas = Canvas::centred(designWidth, designWidth / 2, width / designWidth);
    canvas.draw(box(400, 120, 60).at(0, -6), haze(deepShade.faded(0.85), 12));
    drawWreath(canvas, curve("M 6 -62 C 80 -74 170 -58 196 -14 C 206 16 190 36 160 46"), 30, 36, 0.25);
    drawWreath(canvas, curve("M 8 -68 C 60 -84 130 -68 182 -44"), 15, 27, 0.7);
    drawWreath(canvas, curve("M 120 44 C 160 46 190 36 204 12"), 8, 26, 0.7);
    drawBlossoms(canvas);
    canvas.draw(cutout("mushroom", 30).turned(20).at(26, -76), figure(40));
    canvas.draw(cutout("mushroom", 48).turned(-8).at(-4, -86), figure(48));
    drawRibbon(canvas, {0, 55}, 290, 40, colours::berry);
    drawCaption(canvas, script(subtitle, 29, 266).at(0, 56), 20);
    drawHeadline(canvas, script(name, 116, 400).at(0, -20), 116);
    drawSparkle(canvas, {-150, -54}, 15);
    drawSparkle(canvas, {128, -30}, 10);
    return canvas.picture();
}

} // namespace art::interface
