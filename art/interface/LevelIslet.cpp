/*
 * Builds the islets of the map from shared parts: rock first, then the lawn over its top, then
 * whatever stands on it. The level's marker cuts a window out of the parts that would cover the
 * scene's picture and ends with a plate for the number. The far islets use the same rock, lawn and
 * firs without the window, at a lower resolution, and carry one large sight each. Positions are in
 * units from the middle of the canvas, with y growing downwards.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Textures.hpp"
#include "art/interface/kit/Cutout.hpp"
#include "art/interface/kit/Lighting.hpp"

// The marker of a level on the map: a mossy islet that the path crosses and the level's picture stands on. The origin
// is the middle of the level's cell. Smaller islets and clouds fill the sky between the levels. None of them is tinted.
namespace art::interface {
namespace {

constexpr double resolution = 2;
constexpr Colour leafEdge{0x14300e};

/// Half the lawn's width and height. Levels stand 256 units apart.
constexpr Point lawnRadius{112, 43};
constexpr Point lawnCentre{0, -13};

/// The game draws the scenes' pictures beneath the markers, so a marker must keep clear of its own picture. That of
/// a level in the next row may begin 87 units below the origin.
Shape pictureWindow() {
    // The top at -240 lies beyond the canvas, which ends at -180, so the window is open upwards.
    // Its lower edge at -48 takes a strip off the back of the lawn, which reaches up to -13 - 43 =
    // -56.
    return slab(-68, -240, 68, -48);
}

// Headings count clockwise from the top, and a share below 1 stays inside the edge. Heading 180
// with the full share gives {0, 30}, the front of the lawn.
Point onLawnEdge(double heading, double share = 1) {
    const Point unit = polar(share, heading);
    return lawnCentre + Point{unit.x * lawnRadius.x, unit.y * lawnRadius.y};
}

Style greenery(Colour top, Colour bottom, double bevel) {
    return foliage(bevel).painted(down({top, bottom})).outlined(0.9, leafEdge);
}

void drawRock(Canvas& canvas) {
    struct Crag {
        double x, halfWidth, depth;
    };
    // The outer crags come first and the two in the middle last, so that the deepest stand in
    // front.
    constexpr Crag crags[] = {{-84, 22, 36}, {86, 21, 40}, {-52, 30, 62}, {54, 30, 58}, {-14, 30, 80}, {18, 26, 72}};
    for (const auto [x, half, depth] : crags) {
        // Each crag narrows downwards to a blunt, crooked tip. For -14, 30 and 80 the top runs
        // from -44 to 16, and the lowest corner is at about {-7.8, 78}. The flat tops at -4 vanish
        // under the lawn, which has to be painted later.
        const Line outline{{x - half, -4},
                           {x + half, -4},
                           {x * 0.95 + half * 0.8, depth * 0.66},
                           {x * 0.88 + half * 0.15, depth - 2},
                           {x * 0.92 - half * 0.65, depth * 0.76}};
        Style rock{.paint = down({0xb98a5c, 0x96683f, 0x5a3a2c}), .bevel = 0.5 * half, .relief = 0.7, .grain = 0.22};
        canvas.draw(polygon(outline, 2), rock.faceted().outlined(1.2));
    }
    const Shape vines = sprig(curve("M -72 14 C -78 34 -68 46 -73 66"), 7, 11, 8) +
                        sprig(curve("M 34 26 C 40 42 31 54 36 70"), 6, 11, 8) +
                        sprig(curve("M 98 4 C 104 20 97 30 101 44"), 5, 10, 7);
    canvas.draw(vines, greenery(0x5fae34, 0x8fd04a, 1.5).raised(1.2));
}

void drawLawn(Canvas& canvas, const Shape& keptClear = {}) {
    const Shape oval = circle(1).scaled(lawnRadius.x, lawnRadius.y).at(lawnCentre);
    Shape overhang = oval;
    // Circles at 25 headings, from 84 to 276, make a ragged fringe along the front half only. The
    // oval is painted over them afterwards, so just their outer parts remain to be seen.
    for (int heading = 84; heading <= 276; heading += 8)
        overhang += circle(7 + 2.5 * scatter(heading, 3)).at(onLawnEdge(heading, 0.97) + Point{0, 3});
    canvas.draw(overhang - keptClear, greenery(0x3f8a2c, 0x3c8428, 3).raised(1.5));
    canvas.draw(oval - keptClear,
                {.paint = radial({0xc4e668, 0x94cf48, 0x5aa632}, {0.48, 0.55}, 0.56), .grain = 0.12, .fleck = {5, 2}});

    // Plants of a kind are gathered into one shape and painted together, the hearts last so that
    // they lie on the petals. They are not cut by keptClear, so their places have to stay below
    // the window's edge at -48.
    Shape tufts, petals, hearts;
    const Shape tuft = leaf(7).scaled(0.5, 1) + leaf(5.5).scaled(0.5, 1).turned(35).at(1.5, 0).mirrored();
    for (const Point place :
         {Point{-86, -18}, {-52, -22}, {-64, 20}, {-20, 30}, {44, -24}, {72, 19}, {90, -16}, {24, 31}})
        tufts += tuft.at(place);
    for (const Point place : {Point{-70, -27}, {-44, 22}, {-33, -31}, {56, 21}, {60, -30}, {29, -33}}) {
        petals += blossom(4.2).scaled(1, 0.8).at(place);
        hearts += circle(1.3).at(place);
    }
    canvas.draw(tufts, flat(0x4c962c));
    canvas.draw(petals, flat(colours::cream).outlined(0.5, 0x4c962c));
    canvas.draw(hearts, flat(0xf5b21c));
}

void drawFir(Canvas& canvas, Point foot, double height, const Shape& keptClear = {}) {
    // The fir is designed 100 units tall with its foot at the origin, then scaled and moved. The
    // window is taken away last because it is given in the canvas's units, not the tree's.
    const auto placed = [&](const Shape& shape) { return shape.scaled(height / 100).at(foot) - keptClear; };
    const Shape tier = polygon(curve("M 0 -36 C 5 -22 12 -10 21 -3 C 15 -1 12 -3 9 -4 C 6 2 -6 2 -9 -4 "
                                     "C -12 -3 -15 -1 -21 -3 C -12 -10 -5 -22 0 -36"),
                               1);
    canvas.draw(placed(slab(-3, -16, 3, 0, 1)), wood(2).outlined(1));
    // Four tiers, from the bottom up, each overlapping the one below. The last sits at -71 and is
    // 36 * 0.82 = 29.5 high, which brings the tip to about -100, the height that the scaling
    // counts on.
    for (int i = 0; i < 4; ++i)
        canvas.draw(placed(tier.scaled(1 - 0.15 * i, 1 - 0.06 * i).at(0, -11 - 20 * i)),
                    greenery(0x5cc078, 0x1c6e4c, 3).raised(1.2));
}

void drawPlants(Canvas& canvas) {
    // At this height the lowest tier reaches 21 * 1.38 = 29 to the side, up to x = -65. The window
    // begins at -68 and trims it.
    drawFir(canvas, {-94, -33}, 138, pictureWindow());
    const Shape fronds = sprig(curve("M 88 -34 C 84 -70 88 -100 100 -126"), 13, 16, 9) +
                         sprig(curve("M 90 -32 C 94 -58 102 -76 116 -86"), 9, 14, 8) +
                         sprig(curve("M 92 -30 C 100 -44 108 -50 118 -50"), 5, 12, 8);
    canvas.draw(fronds - pictureWindow(), greenery(0xa4dc50, 0x3f8f2c, 2).raised(1.2));
    canvas.draw(cutout("mushroom", 32).turned(8).at(94, -36), figure(32));
    canvas.draw(cutout("mushroom", 19).turned(-12).at(76, -27), figure(19));
    canvas.draw(cutout("rock", 22).at(-99, -24), figure(22));
}

/// The path is drawn over the marker, up to the edges of the cell.
void drawNumberPlate(Canvas& canvas) {
    canvas.draw(box(65, 42, 17), gold(2.2).outlined(1.4).raised(2));
    // It is 7 smaller each way, which leaves a rim of 3.5. The corner radius shrinks by the same
    // 3.5, so the rim is equally wide round the corners.
    canvas.draw(box(58, 35, 13.5), enamel(0x1c5a4a, 0).outlined(0.8).sunk(2.5));
}

/// It is shown at about half the size of a level's islet.
picture::Picture farIslet(std::string_view sight, double size) {
    Canvas canvas = Canvas::centred(256, 360, 0.9);
    drawRock(canvas);
    drawLawn(canvas);
    drawFir(canvas, {-72, -20}, 128);
    drawFir(canvas, {80, -14}, 88);
    // The middle is raised by half the size, so that small and large sights stand on the same
    // spot: a size of 96 puts it at -46, one of 156 at -76.
    canvas.draw(cutout(sight, size).at(6, 2 - size / 2), figure(size));
    return canvas.picture();
}

picture::Picture cloud(int variant) {
    constexpr int puffs = 7;
    Canvas canvas = Canvas::centred(280, 130, 0.8);
    // A cloud is two banks, the second lower, narrower and shifted 24 to one side. The variant
    // chooses the side and the scatter of the puffs.
    for (const int row : {0, 1}) {
        Shape bank = box(220 - 50 * row, 26, 13).at(24 * row * (variant ? -1 : 1), 18 + 14 * row);
        // The outermost places are left out, so five puffs stand at -2 to 2 from the middle. They
        // shrink outwards, from about 38 to 24 in the first row before the scatter.
        for (int i = 1; i < puffs - 1; ++i) {
            const double fromMiddle = i - (puffs - 1) / 2.0;
            const double radius = 38 - 14 * row - 7 * std::abs(fromMiddle) + 7 * scatter(i, 2 * variant + row);
            bank +=
                circle(radius).at(fromMiddle * (36 - 9 * row) + 24 * row * (variant ? -1 : 1), 26 + 14 * row - radius);
        }
        canvas.draw(bank, {.paint = down({{0xffe0f0, 0.5}, {0xc8a0f0, 0.3}, {0x9070e0, 0.08}}), .blur = 1.5});
    }
    return canvas.picture();
}

} // namespace

void addLevelIslet(picture::Atlas& atlas) {
    Canvas canvas = Canvas::centred(256, 360, resolution);
    drawRock(canvas);
    // The number plate must come last, since it lies on the lawn in the middle of the cell.
    drawLawn(canvas, pictureWindow());
    drawPlants(canvas);
    drawNumberPlate(canvas);
    atlas.add("level", canvas.picture(), picture::Trim::yes, resolution);
}

void addSkyProps(picture::Atlas& atlas) {
    int index = 0;
    // The order decides the names, from sky/islet0 for the mushroom to sky/islet3 for the tree.
    for (const auto& [sight, size] : {std::pair{"mushroom", 96}, {"hut", 128}, {"deer", 116}, {"deciduous-tree", 156}})
        atlas.add("sky/islet" + std::to_string(index++), farIslet(sight, size));
    for (const int variant : {0, 1})
        atlas.add("sky/cloud" + std::to_string(variant), cloud(variant));
}

} // namespace art::interface
