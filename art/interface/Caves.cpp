/*
 * Paints a cave in two states, one open with a lit treasure chest and one closed by a locked door.
 * Both go through the same steps: the hill, then the inside, then the arch of stones and the
 * ferns, which hide the seam between the two. Only the inside is exchanged, as a function passed
 * in. The insides are clipped to one common mouth, so they fit the same arch.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Textures.hpp"
#include "art/interface/kit/Lighting.hpp"

// The entrances of the bonus levels. The game tints them, so only light and dark tell their parts apart.
namespace art::interface {
namespace {

constexpr double resolution = 2;
constexpr Colour edge{0x140c08};

// The opening is 72 wide and stands on y = 62. The curve's control points lie at -32, but its top
// only reaches (14 - 96 - 96 + 14) / 8 = -20.5.
Shape mouth() {
    return polygon(curve("M -36 62 L -36 14 C -36 -32 36 -32 36 14 L 36 62"));
}

void drawBoulder(Canvas& canvas, Point centre, double radius, double tone, int seed) {
    constexpr int corners = 7;
    Line outline;
    // The corners lie about 360 / 7 = 51 degrees apart, each shifted a little in distance and
    // angle. The seed also turns the whole outline by 40 degrees a step, so neighbouring boulders
    // do not look alike.
    for (int i = 0; i < corners; ++i)
        outline.push_back(centre + polar(radius * (0.85 + 0.13 * scatter(seed, i)),
                                         360.0 * (i + 0.25 * scatter(i, seed + 50)) / corners + 40 * seed));
    Style rock = plaster(tone + 0.08, tone - 0.08, 0.45 * radius).faceted().outlined(1.2, edge).raised(2);
    rock.grain = 0.2;
    rock.gloss = 0.05;
    rock.relief = 0.75;
    canvas.draw(polygon(outline, 0.14 * radius), rock);
}

void drawHill(Canvas& canvas) {
    struct Boulder {
        Point centre;
        double radius;
    };
    // The list runs from the top of the hill down, so that lower boulders are painted over the
    // higher ones behind them.
    constexpr Boulder boulders[] = {{{-6, -38}, 37}, {{36, -24}, 31}, {{-44, -14}, 31}, {{58, 12}, 28},
                                    {{-62, 22}, 26}, {{66, 44}, 23},  {{-68, 48}, 20}};
    canvas.draw(circle(80).scaled(1, 0.12).at(0, 63), haze({0x000000, 0.6}, 3));
    // The hill uses the seeds 1 to 7 and the arch 20 to 30, so no stone of one repeats a stone of
    // the other.
    int seed = 0;
    for (const Boulder& boulder : boulders)
        drawBoulder(canvas, boulder.centre, boulder.radius, 0.5, ++seed);
}

void drawArchAndFerns(Canvas& canvas) {
    const Line arch = curve("M -43 54 L -43 14 C -43 -41 43 -41 43 14 L 43 54");
    // The count must be odd for a keystone: stone 5 of 0 to 10 falls on the share 0.5, the top of
    // the arch, and is larger. The division is by 10.0, as whole numbers would give 0 for all but
    // the last.
    constexpr int stones = 11;
    for (int i = 0; i < stones; ++i)
        drawBoulder(canvas, stationOn(arch, i / (stones - 1.0)).position, i == stones / 2 ? 16 : 13, 0.74, 20 + i);
    const Shape ferns =
        sprig(curve("M 62 66 C 62 54 68 44 78 38"), 6, 11, 9) + sprig(curve("M 60 66 C 70 60 76 60 84 62"), 4, 10, 8);
    canvas.draw(ferns.mirrored(), plaster(0.95, 0.7, 1.5).outlined(0.9, edge));
}

void drawTreasure(Canvas& canvas) {
    canvas.draw(mouth(), {.paint = radial({0xffffff, 0xe0e0e0, 0x606060, 0x181818}, {0.5, 0.62}, 0.68)});
    // The rays reach far beyond the opening and are cut to it.
    canvas.draw(sunburst(12, 70).at(0, 32) & mouth(),
                {.paint = radial({{0xffffff, 0.8}, {0xffffff, 0}}, {0.5, 0.62}, 0.7)});
    canvas.draw(slab(-22, 22, 22, 46, 11) + slab(-22, 36, 22, 59, 2), plaster(0.5, 0.3, 3).outlined(1.2, edge));
    canvas.draw(box(5, 37).at(13, 40.5).mirrored() + box(45, 4).at(0, 39) + box(8, 11, 3).at(0, 41),
                plaster(1, 0.85, 1.2).outlined(0.8, edge));
    drawSparkle(canvas, {-17, 8}, 8);
    drawSparkle(canvas, {16, 2}, 6);
}

void drawDoor(Canvas& canvas) {
    canvas.draw(mouth(), flat(edge));
    Style plank = plaster(0.36, 0.46, 1.5);
    plank.grain = 0.35;
    plank.fleck = {1.5, 20};
    // Planks of 12.5 stand 14 apart, from -28 to 28. The gaps of 1.5 let the dark ground show as
    // joints.
    canvas.draw(box(12.5, 100).at(-28, 14).repeated(5, {14, 0}) & mouth(), plank);
    canvas.draw(box(72, 6).at(0, 6).repeated(2, {0, 40}), plaster(0.6, 0.55, 1.5).outlined(0.8, edge).raised(1.2));
    drawLockWithKeyhole(canvas, {0, 24}, 32, plaster(1, 0.75, 0));
}

picture::Picture cave(void (&drawInside)(Canvas&)) {
    // The game centres it where a scene's picture would be. Room above brings its foot down on to the level's islet.
    constexpr int width = 192, halfHeight = 80, headroom = 72;
    Canvas canvas = Canvas::centred(width, 2 * (halfHeight + headroom), resolution);
    drawHill(canvas);
    drawInside(canvas);
    drawArchAndFerns(canvas);
    constexpr int pixels = static_cast<int>(resolution);
    // Cropping counts in pixels, hence the factor. Of the canvas's 304 units the upper 232 are
    // kept, which leaves the origin at 152 from the top, 36 below the middle of the picture.
    return canvas.picture().cropped({0, 0, pixels * width, pixels * (2 * halfHeight + headroom)});
}

} // namespace

void addCaves(picture::Atlas& atlas) {
    atlas.add("cave_open_big", cave(drawTreasure), picture::Trim::yes, resolution);
    atlas.add("cave_closed_big", cave(drawDoor), picture::Trim::yes, resolution);
}

} // namespace art::interface
