/*
 * Builds the shared ornaments in two layers. The shape functions return plain outlines around the
 * origin, sized by a length or radius, and leave placing and painting to the caller. The draw
 * functions paint straight onto a canvas in several passes from back to front, and derive bevels,
 * outlines and shadows from the given size, so an ornament keeps its proportions at any scale.
 */
#include "art/interface/Motifs.hpp"

#include <cmath>

namespace art::interface {

Shape leaf(double length) {
    // The path is 100 long, so dividing by 100 makes the length exact.
    return polygon(curve("M 0 0 C -34 -14 -32 -58 3 -100 C 27 -62 38 -16 0 0")).scaled(length / 100);
}

Shape leavesAlong(const Line& stem, int count, double firstLength, double lastLength) {
    Shape leaves;
    for (int i = 0; i <= count; ++i) {
        // The loop makes count + 1 leaves, and the shares run from 1 / (count + 1) to 1. With a
        // count of 8 the first leaf sits a ninth of the way along and the ninth at the tip. A
        // count of 0 still gives the tip leaf.
        const double share = (i + 1.0) / (count + 1);
        const Station station = stationOn(stem, share);
        // Even leaves lean 48 degrees one way and odd ones the other; the tip leaf follows the
        // stem.
        const double spread = i == count ? 0 : i % 2 ? 48 : -48;
        leaves += leaf(std::lerp(firstLength, lastLength, share)).turned(station.heading + spread).at(station.position);
    }
    return leaves;
}

Shape sprig(const Line& stem, int count, double firstLength, double lastLength) {
    return taper(stem, 0.16 * firstLength, 0.1 * lastLength) + leavesAlong(stem, count, firstLength, lastLength);
}

Shape blossom(double radius) {
    // The petals reach 0.63 + 0.37 = 1 radius from the middle, so the flower is exactly as large
    // as asked.
    return circle(0.37 * radius).at(0, -0.63 * radius).around(5) + circle(0.45 * radius);
}

Shape clover(double radius) {
    const Shape heart = polygon(curve("M 0 -5 C -18 -26 -50 -46 -46 -76 C -43 -102 -8 -106 0 -80 "
                                      "C 8 -106 43 -102 46 -76 C 50 -46 18 -26 0 -5"));
    // Each heart's point stops 5 short of the centre, and the turn sets the four leaves on the
    // diagonals.
    return heart.around(4).turned(45).scaled(radius / 100);
}

Shape sparkle(double radius) {
    return polygon(curve("M 0 -100 C 7 -22 22 -7 100 0 C 22 7 7 22 0 100 C -7 22 -22 7 -100 0 C -22 -7 -7 -22 0 -100"))
        .scaled(radius / 100);
}

Shape sunburst(int rays, double radius) {
    // Each ray is 180 / rays degrees wide, half its share of the circle, so rays and gaps are
    // equal. With 14 rays both are about 12.9 degrees. There must be at least one ray.
    return polygon({{}, polar(radius, -90.0 / rays), polar(radius, 90.0 / rays)}).around(rays);
}

void drawSparkle(Canvas& canvas, Point centre, double radius) {
    canvas.draw(circle(0.45 * radius).at(centre), haze({0xffeeaa, 0.8}, 0.22 * radius));
    canvas.draw(sparkle(radius).at(centre));
}

// The size sets only the bevel, outline and shadow, not the text, so it may differ from the size
// of the lettering.
void drawCaption(Canvas& canvas, const Shape& text, double size, const Ramp& ramp) {
    canvas.draw(
        text,
        {.paint = down(ramp), .bevel = size * 0.04, .relief = 0.5, .outline = size * 0.07, .elevation = size * 0.06});
}

// The letters must already be in place. Stepped copies give them depth: seven dark ones at the
// back, six brown ones over them, and the unshifted golden face on top. The dark copies go one
// step further and have a wider outline, so they still show as a rim around the brown.
void drawHeadline(Canvas& canvas, const Shape& letters, double size, Colour edge) {
    constexpr Colour flank{0xa8500e};
    const double unit = size / 100;
    const Point step = Point{0.2, 0.85} * unit;
    canvas.draw(letters.repeated(7, step), flat(edge).outlined(5.6 * unit, edge).raised(3.5 * unit));
    canvas.draw(letters.repeated(6, step), flat(flank).outlined(1.3 * unit, flank));
    canvas.draw(letters,
                gold(3 * unit).painted(down({0xfffbe0, 0xfff0a0, 0xffd23c, 0xf29a1c})).outlined(1.1 * unit, 0xffe9a0));
}

void drawMedallion(Canvas& canvas, double radius, Colour colour) {
    const double inner = 0.87 * radius;
    canvas.draw(circle(radius), gold(0.07 * radius).outlined(0.035 * radius).raised(0.045 * radius));
    // The enamel covers all but the outer 13 percent of the golden disc, which is left as the
    // ring.
    canvas.draw(circle(inner), enamel(colour, 0).outlined(0.02 * radius).sunk(0.08 * radius));
    canvas.draw(sunburst(14, inner), {.paint = radial({{0xfff6d0, 0.4}, {0xfff6d0, 0}})});
}

Point drawPadlock(Canvas& canvas, Point centre, double height, const Style& metal) {
    const double unit = height / 100;
    // Scaling comes before moving, so the centre is not scaled with the shape.
    const auto placed = [&](const Shape& shape) { return shape.scaled(unit).at(centre); };
    // The shackle is drawn first, because its open ends at height 0 have to disappear behind the
    // body.
    canvas.draw(placed(stroke(curve("M -23 0 L -23 -20 C -23 -52 23 -52 23 -20 L 23 0"), 13)),
                silver(6.5 * unit).outlined(3 * unit).raised(2.5 * unit));
    Style body = metal.outlined(3 * unit).raised(2.5 * unit);
    // This replaces whatever bevel the given metal has, so that it fits the padlock's height.
    body.bevel = 8 * unit;
    canvas.draw(
        placed(polygon(curve("M -33 -3 C -12 -7 12 -7 33 -3 L 33 20 C 33 36 16 42 0 43 C -16 42 -33 36 -33 20"), 7)),
        body);
    return centre + Point{0, 18 * unit};
}

void drawLockWithKeyhole(Canvas& canvas, Point centre, double height, const Style& metal) {
    const Point middle = drawPadlock(canvas, centre, height, metal);
    // The keyhole is laid out around the returned middle on the padlock's scale of 100, so the two
    // grow together.
    const Shape keyhole = circle(8.5).at(0, -6) + polygon({{0, -6}, {5, 16}, {-5, 16}}, 1.5);
    canvas.draw(keyhole.scaled(height / 100).at(middle), flat(ink).outlined(height / 70, {0xfff8d8, 0.5}));
}

void drawRibbon(Canvas& canvas, Point centre, double width, double height, Colour colour) {
    const double end = width / 2, h = height;
    const Shape tail = polygon({{end - h, -0.25 * h},
                                {end + 0.6 * h, -0.25 * h},
                                {end + 0.3 * h, 0.23 * h},
                                {end + 0.6 * h, 0.72 * h},
                                {end - h, 0.72 * h}});
    // The tails go first and start one height inside the band's ends, which hides their inner
    // edges. They stick out by 0.6 of the height on either side, so the whole ribbon is width +
    // 1.2 * height wide. Mirroring has to come before moving, while the middle is still at 0.
    canvas.draw(tail.mirrored().at(centre),
                enamel(mix(colour, colour.shaded(), 0.4), 0.08 * h).outlined(0.04 * h).raised(0.07 * h));
    canvas.draw(box(width, h, 0.08 * h).at(centre),
                enamel(colour, 0.08 * h)
                    .painted(down({mix(colour, 0xffffff, 0.3), colour, mix(colour, colour.shaded(), 0.25)}))
                    .outlined(0.04 * h)
                    .raised(0.07 * h));
}

} // namespace art::interface
