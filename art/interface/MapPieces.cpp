/*
 * Paints the pieces that the map is put together from: path tiles, digits, the frame round a
 * thumbnail and the border strip. The three kinds of path take a line as their parameter, so the
 * straight and the corner tile come from the same code and fit over each other. The layers of the
 * frame start from one blank canvas for the same reason. Tiles and strip are laid out so that
 * their ends meet those of their neighbours.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Textures.hpp"
#include "art/interface/kit/Lettering.hpp"
#include "art/interface/kit/Lighting.hpp"

#include <string>

namespace art::interface {
namespace {

using picture::Picture;
using picture::Trim;

/// The map is drawn in its own units, and enlarged about this much on a phone.
constexpr double resolution = 2;
// A path tile is one cell, so its line runs between edges at -32 and 32.
constexpr double cell = 64;
constexpr Colour edge{0x140c08};

/// The size of the scene's thumbnail that a frame surrounds.
constexpr double windowWidth = 128, windowHeight = 176;

/// Path pieces are turned every way, so they are not lit from a side.
Picture steppingStones(const Line& way) {
    Canvas canvas = Canvas::centred(cell, cell, resolution);
    // The shares leave a quarter at each end, so the step across a joint equals the step within a
    // tile. On the straight one the stones lie at -16 and 16, 32 apart.
    for (const double share : {0.25, 0.75}) {
        const Station station = stationOn(way, share);
        const Shape stone = circle(5.5).scaled(1.15, 1).turned(station.heading).at(station.position);
        canvas.draw(stone, Style{.paint = radial({0xffffff, 0xffffff, 0x909090})}.outlined(1, edge));
    }
    return canvas.picture();
}

Picture boardwalk(const Line& way) {
    Canvas canvas = Canvas::centred(cell, cell, resolution);
    constexpr int planks = 5;
    for (int i = 0; i < planks; ++i) {
        // The planks lie in the middle of five equal parts, at shares of 0.1 to 0.9. Half a step
        // stays free at each end, so the spacing carries on in the next tile.
        const Station station = stationOn(way, (i + 0.5) / planks);
        const Shape plank = box(25 + 2 * scatter(i, 1), 7.5, 2).turned(station.heading + 3 * scatter(i, 2));
        canvas.draw(plank.at(station.position), flat(i % 2 ? 0xd8d8d8 : 0xffffff).outlined(1, edge));
    }
    return canvas.picture();
}

/// The untinted sand, edged with moss, that the stones and planks lie on. It is alike all along, so that one piece can
/// be stretched over a straight run.
Picture trail(const Line& way) {
    Canvas canvas = Canvas::centred(cell, cell, resolution);
    // The widest band is painted first, and each narrower one covers all but its rim: 42 under 40
    // leaves 1 to either side.
    constexpr std::pair<double, int> bands[] = {{42, 0x14300e}, {40, 0x4c962c}, {36, 0x94cf48},
                                                {31, 0xb98a5c}, {28, 0xecd094}, {18, 0xf6e2b0}};
    for (const auto& [width, colour] : bands)
        canvas.draw(stroke(way, width), flat(colour));
    return canvas.picture();
}

Picture digit(char character) {
    Canvas canvas = Canvas::centred(48, 64);
    // The view covers exactly one character and needs no terminating null.
    canvas.draw(print({&character, 1}, 74), Style{.paint = down({0xffffff, 0xffe9a8})}.outlined(3.4));
    return canvas.picture();
}

Canvas blankFrame() {
    return Canvas::centred(212, 240, resolution);
}

/// The game lays the frame over the thumbnail, so not even its shadow may fill the window.
Picture thumbnailFrame() {
    // The opening is 124 by 172, so the frame overlaps the thumbnail by 2 on each side and hides
    // its edge.
    const Shape window = box(windowWidth - 4, windowHeight - 4, 5);
    Canvas canvas = blankFrame();
    canvas.draw(box(windowWidth + 20, windowHeight + 20, 11) - window,
                plaster(1, 0.85, 4).outlined(1.3, edge).raised(3));
    return canvas.picture();
}

/// What the tint of the frame must not darken.
Picture frameGilding() {
    Canvas canvas = blankFrame();
    const Shape tendrils = sprig(curve("M 6 -99 C 20 -108 36 -101 50 -101"), 5, 14, 12) +
                           sprig(curve("M 70 -92 C 84 -80 74 -60 78 -44"), 5, 14, 11);
    // This outer line is 3 wide and lies across the frame's outer edge: it covers 72 to 75 from
    // the middle, and the frame ends at 74. The next one edges the window in the same way, from 62
    // to 65.5.
    canvas.draw(box(windowWidth + 22, windowHeight + 22, 12) - box(windowWidth + 16, windowHeight + 16, 9),
                gold(1.5).outlined(0.7));
    canvas.draw(box(windowWidth + 3, windowHeight + 3, 7) - box(windowWidth - 4, windowHeight - 4, 5),
                gold(1.5).outlined(0.7));
    canvas.draw(tendrils.mirrored(), foliage(1.5).outlined(0.7).raised(1.5));
    canvas.draw(blossom(10).at(68, 92).mirrored().mirroredDown() + blossom(12).at(0, -99),
                gold(3).outlined(1).raised(1.5));
    return canvas.picture();
}

Picture lockedThumbnail() {
    Canvas canvas = blankFrame();
    // It is 1 larger on each side than the frame's window, so no bright gap can show between them.
    canvas.draw(box(windowWidth - 2, windowHeight - 2, 5),
                {.paint = radial({{0x181018, 0.5}, {0x080408, 0.78}}, {0.5, 0.5}, 0.7)});
    // A rounded ring, 3.2 thick on all sides.
    const Shape link = box(11, 17, 5.5) - box(4.6, 10.6, 2.3);
    // Ten links from -99 to 99 leave gaps of 5 between them. Nine bars of 15, seen edge on, bridge
    // these and reach 5 into the link at either end. The chain is even about the origin, so the
    // two turned copies cross in the middle, under the lock.
    const Shape chain = link.at(0, -99).repeated(10, {0, 22}) + box(3.6, 15, 1.8).at(0, -88).repeated(9, {0, 22});
    for (const double angle : {-35, 35})
        canvas.draw(chain.turned(angle), plaster(0.62, 0.5, 1.6).outlined(1, edge).raised(1.5));
    drawLockWithKeyhole(canvas, {0, -6}, 58, plaster(0.95, 0.65, 0));
    return canvas.picture();
}

/// A beam that is overgrown with ivy. It is drawn longer than the picture, whose ends then match.
Picture borderStrip() {
    constexpr int width = 540, height = 84, overhang = 60, tufts = 9;
    Canvas canvas(width + 2 * overhang, height);
    canvas.fill({.paint = down({{0x000000, 0.75}, {0x000000, 0.4}, {0x000000, 0}})});
    for (const int layer : {0, 1}) {
        Shape blades, ribs;
        for (int i = 0; i < tufts; ++i) {
            const double length = 58 - 8 * layer + 6 * scatter(i, layer);
            const double heading = 200 + 16 * layer + 9 * scatter(i, 9 + layer);
            // Leaves grow every 540 / 9 = 60 units, and the second layer starts half a step, 30,
            // further along to fill the gaps of the first. The division by 2.0 keeps that half.
            const Point root{overhang + (i + layer / 2.0) * width / tufts, 10};
            blades += leaf(length).scaled(1.15, 1).turned(heading).at(root);
            ribs += taper({root, root + polar(0.72 * length, heading)}, 3, 0.5);
        }
        // Copies one width to the left and right bring in the leaves that hang over from the
        // neighbouring strips. A leaf cut off at one end then goes on at the other.
        const auto tiled = [](const Shape& shape) { return shape.at(-width, 0).repeated(3, {width, 0}); };
        const Paint shade = layer == 0 ? down({0x182850, 0x30509c}) : down({0x385898, 0x80a8e8});
        canvas.draw(tiled(blades), plaster(1, 1, 6).painted(shade).outlined(1.5, edge).raised(2.5));
        canvas.draw(tiled(ribs), flat(edge.faded(0.4)));
    }
    canvas.draw(slab(0, -10, 700, 13), plaster(0.3, 0.7, 4).outlined(1.5, edge).raised(2));
    // The crop takes exactly one period, from 60 to 600. The overhang of 60 keeps the ends of the
    // canvas, with their outlines and shading, out of the picture.
    return canvas.picture().cropped({overhang, 0, width, height});
}

} // namespace

void addMapPieces(picture::Atlas& atlas) {
    const Line straight{{-cell / 2, 0}, {cell / 2, 0}};
    // The arc is centred on the cell's upper left corner. It runs from the middle of the top edge,
    // {0, -32}, to the middle of the left edge, {-32, 0}, where straight tiles can join.
    const Line corner = arc({-cell / 2, -cell / 2}, cell / 2, 90, 180);
    // Path tiles are not trimmed, since their empty margins are part of the cell and hold the
    // pieces in place.
    atlas.add("straightDots", steppingStones(straight), Trim::no, resolution);
    atlas.add("cornerDots", steppingStones(corner), Trim::no, resolution);
    atlas.add("straightSolid", boardwalk(straight), Trim::no, resolution);
    atlas.add("cornerSolid", boardwalk(corner), Trim::no, resolution);
    atlas.add("straightTrail", trail(straight), Trim::no, resolution);
    atlas.add("cornerTrail", trail(corner), Trim::no, resolution);

    // The character is converted as a number, so the names hold its code: '0' becomes font/48 and
    // '9' font/57.
    for (char character = '0'; character <= '9'; ++character)
        atlas.add("font/" + std::to_string(character), digit(character));

    atlas.add("thumb_border", thumbnailFrame(), Trim::yes, resolution);
    atlas.add("thumb_gilding", frameGilding(), Trim::yes, resolution);
    atlas.add("thumb_locked", lockedThumbnail(), Trim::yes, resolution);
    atlas.add("seamless-border-up-down", borderStrip());
}

} // namespace art::interface
