/*
 * Draws the prize wheel and the drop-shaped peg that goes with it. The wheel is built in layers
 * around the origin: coloured wedges, a glaze over them, the rim with its spokes, the prizes and
 * finally the hub. Wedges and prizes take their heading from the same index into the prize table,
 * so a prize stays on its own colour.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Pictures.hpp"
#include "art/interface/Treasure.hpp"
#include "art/interface/kit/Cutout.hpp"
#include "art/interface/kit/Lettering.hpp"

#include <array>

namespace art::interface {
namespace {

constexpr double faceRadius = 222;
// Times the number of prizes this must make 360, or the wedges would overlap or leave a gap.
constexpr double segmentAngle = 45;

struct Prize {
    Colour colour;
    std::string_view headline;
    /// A second line, for the prizes that are not coins.
    std::string_view subline;
    // Zero selects the layout with two lines of text. A number above zero selects a heap of coins,
    // for which the second line and the cutout are not read.
    int coins = 0;
    std::string_view cutoutName;
};

/// Clockwise from the top, in the order of the game's prize table.
constexpr std::array<Prize, 8> prizes{{
    {colours::plum, "5", "Hints", 0, "magnifying-glass-tilted-left"},
    {colours::pumpkin, "100", "", 5},
    {colours::teal, "10", "", 1},
    {0x5a5f7c, "Bad", "luck", 0, "cloud-with-rain"},
    {colours::berry, "200", "", 6},
    {colours::sky, "50", "", 3},
    {colours::moss, "Extra", "spin"},
    {colours::dusk, "25", "", 2},
}};

/// A segment that points straight up.
Shape wedge() {
    Line outline = arc({}, faceRadius, -segmentAngle / 2, segmentAngle / 2);
    outline.push_back({});
    return polygon(outline);
}

void drawPrize(Canvas& canvas, const Prize& prize, double heading, const Shape& coin) {
    // Moves outwards first and turns afterwards, so the shape swings round the hub and its top
    // points to the rim.
    const auto placed = [heading](const Shape& shape, double distance) {
        return shape.at(0, -distance).turned(heading);
    };
    if (prize.coins > 0) {
        // Has six places, so a prize may not show more than six coins. A single coin ignores the
        // heap and sits in its middle.
        constexpr std::array<Point, 6> heap{{{-10, 6}, {11, -4}, {0, 18}, {-22, -13}, {23, -15}, {0, -13}}};
        drawCaption(canvas, placed(print(prize.headline, 60), 178), 46);
        for (int i = 0; i < prize.coins; ++i)
            canvas.draw(placed(coin.at(prize.coins == 1 ? Point{} : heap[i]), 116), Style{}.outlined(1.2).raised(2));
        return;
    }
    drawCaption(canvas,
                placed(prize.headline.size() == 1 ? print(prize.headline, 50) : script(prize.headline, 42), 190), 38);
    drawCaption(canvas, placed(script(prize.subline, 36), 153), 34);
    if (prize.cutoutName.empty())
        canvas.draw(placed(sign(Sign::turningArrows, 52), 103), gold(3).outlined(1.6).raised(2));
    else
        canvas.draw(placed(cutout(prize.cutoutName, 50), 104), figure(60));
}

void drawRim(Canvas& canvas) {
    // Each spoke reaches from the centre to the rim. Spokes stand at multiples of 45 degrees,
    // where two wedges meet, because the wedges are centred half a segment further on.
    canvas.draw(box(3.5, faceRadius).at(0, -faceRadius / 2).around(prizes.size()), gold(1.7).outlined(1).raised(1.5));
    canvas.draw(ring(faceRadius, faceRadius - 8), haze({0x000000, 0.5}, 5));
    canvas.draw(ring(251, faceRadius), wood(7));
    // These narrow rings straddle the radii 222 and 251 and so cover both edges of the wood.
    canvas.draw(ring(254, 248) + ring(faceRadius + 3, faceRadius - 3), gold(3).outlined(1.4));
    canvas.draw(leaf(15).turned(90).at(8, -236).mirrored().around(24), foliage(2).outlined(0.8));
    canvas.draw(circle(6.5).at(0, -236.5).around(24), gold(6.5).outlined(1.2).raised(2));
}

} // namespace

picture::Picture prizeWheel() {
    Canvas canvas = Canvas::centred(512, 512, 2);
    const Shape coin = coinFace(gold, clover(29), 38);
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // The half puts the first prize at 22.5 degrees, so the top of the wheel is the border
        // between the last prize and the first.
        const double heading = (i + 0.5) * segmentAngle;
        canvas.draw(wedge().turned(heading), enamel(prizes[i].colour, 0).painted(plain(prizes[i].colour)));
    }
    canvas.draw(circle(faceRadius),
                {.paint = radial({{0x200810, 0.7}, {0x200810, 0.2}, {0xfff0c0, 0.1}, {0xfff0c0, 0.2}, {0xfff0c0, 0}})});
    drawRim(canvas);
    // A second pass, so that neither the neighbouring wedges nor the glaze and the spokes cover a
    // prize.
    for (std::size_t i = 0; i < prizes.size(); ++i)
        drawPrize(canvas, prizes[i], (i + 0.5) * segmentAngle, coin);

    canvas.draw(leaf(28).at(0, -40).around(16), foliage(4).outlined(1.1).raised(2));
    drawMedallion(canvas, 48, colours::berry);
    canvas.draw(clover(31), gold(5).outlined(1.3).raised(2));
    return canvas.picture();
}

picture::Picture wheelPeg() {
    Canvas canvas = Canvas::centred(120, 240);
    const Shape wing = leaf(40).turned(52) + leaf(46).turned(16);
    canvas.draw(wing.at(17, -24).mirrored(), foliage(8).outlined(3).raised(3));
    // Joined before drawing, so that the outline runs round the whole drop and not between the
    // circle and its tip. The circle is on the middle of the picture and the tip 84 below it.
    const Shape drop = circle(44) + polygon(curve("M -40 12 C -30 42 -12 52 0 84 C 12 52 30 42 40 12"), 2);
    canvas.draw(drop, gold(11).outlined(3.5).raised(3));
    canvas.draw(circle(27), enamel(0xe8243c, 24).outlined(2.5));
    drawSparkle(canvas, {-10, -12}, 13);
    return canvas.picture();
}

} // namespace art::interface
