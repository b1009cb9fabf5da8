/*
 * Builds coins and gems and renders each as twenty frames of half a turn. turnAt() gives the angle
 * of a frame and addFrames() supplies the canvas and the texture name, while addCoin() and
 * addGemFrames() draw the piece at that angle. A coin is a flat picture that is squashed and
 * shifted, but a gem is a small solid whose facets are turned, culled and lit one by one. Half a
 * turn is enough for a gem because its back is its front crown turned by 180 degrees.
 */
#include "art/interface/Treasure.hpp"

#include "art/interface/Motifs.hpp"
#include "art/interface/kit/Lighting.hpp"

#include <array>
#include <cmath>

#include <fmt/core.h>

namespace art::interface {
namespace {

constexpr int frameCount = 20;
constexpr double frameSide = 64;
constexpr double frameResolution = 2;

/// The game shows frames 5 to 13 standing still or rocking, so the turn lingers while the front is in view.
double turnAt(int frame, double frontFrame) {
    // Twenty frames add exactly 180 degrees, since the sine term is the same after a whole phase.
    // The average step is 9 degrees, but the speed is 0.3 of that at the front and 1.7 of it edge
    // on.
    const double phase = (frame - frontFrame) / frameCount;
    return 180 * (phase - 0.7 * std::sin(radians(360 * phase)) / radians(360));
}

void addFrames(picture::Atlas& atlas, int piece, const std::function<void(Canvas&, int)>& drawFrame) {
    for (int frame = 0; frame < frameCount; ++frame) {
        Canvas canvas = Canvas::centred(frameSide, frameSide, frameResolution);
        drawFrame(canvas, frame);
        // Texture names count from 1, so frame 0 of piece 6 is "piece6/diamond0001". Coins take
        // the pieces 0 and 6 and gems 1 to 5, which keeps the names distinct.
        atlas.add(fmt::format("piece{}/diamond{:04}", piece, frame + 1), canvas.picture(), picture::Trim::yes,
                  frameResolution);
    }
}

void addCoin(picture::Atlas& atlas, int piece, Style (*metal)(double), const Ramp& edge) {
    constexpr double radius = 29.5, thickness = 8;
    const Shape face = coinFace(metal, clover(29), 2 * radius);
    addFrames(atlas, piece, [&](Canvas& canvas, int frame) {
        // With the front between frames 9 and 10, the angles run from about -82 to 82 degrees and
        // the cosine stays above zero. A front at frame 10 would put frame 0 at -90 degrees, where
        // the face has no width.
        const double angle = radians(turnAt(frame, 9.5));
        const double squash = std::cos(angle), shift = thickness / 2 * std::sin(angle);
        // The silhouette of a short cylinder: its two squashed faces, half a thickness either side
        // of the middle, and a box that fills the gap. At 30 degrees the faces are shifted by 2
        // and the box is 4 wide.
        const Shape body =
            circle(radius).scaled(squash, 1).at(shift, 0).mirrored() + box(2 * std::abs(shift), 2 * radius);
        canvas.draw(body, Style{.paint = down(edge)}.outlined(1.5));
        canvas.draw(box(frameSide, 1).at(0, -27).repeated(19, {0, 3}) & body, flat({0x000000, 0.22}));
        const Colour dimmed = mix(0xffffff, 0xb09878, shift / thickness * 1.4);
        // The tint multiplies the colours of the finished face, so white leaves them unchanged.
        // The face goes on last and leaves the ridges visible only on the edge.
        canvas.draw(face.scaled(squash, 1).at(shift, 0), flat(dimmed));
    });
}

/// The outline of a gem, clockwise and about 100 across, and its colours from shadow to flash.
struct Cut {
    Line girdle;
    Ramp tones;
};

const Cut& cutOf(Gem kind) {
    // Indexed by the value of Gem, so the order must be that of the enumerators. A value beyond
    // the last one makes at() throw.
    static const std::array<Cut, 5> cuts{{
        {curve("M -26 -44 L 26 -44 L 44 -26 L 44 26 L 26 44 L -26 44 L -44 26 L -44 -26"),
         {0x5c0418, 0xb80f2c, 0xf23a48, 0xff8f8a, 0xfff0e6}},
        {curve("M 0 -50 L 38 -27 L 38 27 L 0 50 L -38 27 L -38 -27"),
         {0x04421e, 0x0c8a34, 0x34cc4c, 0x9cf57e, 0xf4ffe0}},
        {curve("M 0 -51 L 25 -22 L 40 10 L 35 35 L 14 49 L -14 49 L -35 35 L -40 10 L -25 -22"),
         {0x081f70, 0x1254d0, 0x2f9af8, 0x8fdcff, 0xf0fcff}},
        {curve("M -41 -40 L 41 -40 L 50 -25 L 9 47 L -9 47 L -50 -25"),
         {0x380a6a, 0x7a22c0, 0xb554f0, 0xe3a6ff, 0xfff0ff}},
        {curve("M 0 -51 L 27 -27 L 48 0 L 27 27 L 0 51 L -27 27 L -48 0 L -27 -27"),
         {0x7c2404, 0xdc5a08, 0xff9420, 0xffd078, 0xfffae0}},
    }};
    return cuts.at(static_cast<std::size_t>(kind));
}

struct Vertex {
    Point across;
    /// Towards the viewer.
    double out = 0;
};
using Facet = std::vector<Vertex>;

/// The front half of a gem: a flat table, joined to the girdle by a band of triangles.
std::vector<Facet> crownOf(const Line& girdle) {
    constexpr double tableShare = 0.6, tableHeight = 21;
    const std::size_t count = girdle.size();
    Point middle;
    for (const Point corner : girdle)
        middle = middle + corner * (1.0 / count);

    Facet table;
    for (const Point corner : girdle)
        table.push_back({middle + (corner - middle) * tableShare, tableHeight});
    std::vector<Facet> facets;
    // Four triangles for each corner, so an eight-sided girdle gives 32 facets. Their vertices
    // must run clockwise as seen from the front, because facetShape() culls by that direction. A
    // band facet must also start with a vertex on the girdle, as facetShape() tells the table by
    // the height of the first vertex.
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const Vertex between{(girdle[i] + girdle[next]) * 0.5};
        facets.push_back({{girdle[i]}, between, table[i]});
        facets.push_back({between, table[next], table[i]});
        facets.push_back({between, {girdle[next]}, table[next]});
        // The facets of the far side show through the table.
        facets.push_back({table[i], table[next], {middle, tableHeight}});
    }
    return facets;
}

/// The facet as seen after the turn; nothing if it faces away.
Shape facetShape(Facet facet, int index, double degrees, const Ramp& tones) {
    const double cosine = std::cos(radians(degrees)), sine = std::sin(radians(degrees));
    // Read before the loop below, which overwrites the heights with turned ones.
    const bool onTable = facet[0].out > 0;
    Line outline;
    for (Vertex& vertex : facet) {
        vertex = {{vertex.across.x * cosine + vertex.out * sine, vertex.across.y},
                  vertex.out * cosine - vertex.across.x * sine};
        outline.push_back(vertex.across);
    }
    const Point u = outline[1] - outline[0], v = outline[2] - outline[0];
    const double uOut = facet[1].out - facet[0].out, vOut = facet[2].out - facet[0].out;
    // The x and y of the cross product of two sides, with facing as its z. On a sheet whose y
    // points down, a positive z means clockwise and therefore towards the viewer. The early return
    // also keeps the divisor of the light above zero.
    const Point tilt{u.y * vOut - uOut * v.y, uOut * v.x - u.x * vOut};
    const double facing = u.x * v.y - u.y * v.x;
    if (facing <= 0)
        return {};

    // Facets that lean up and to the left are brighter. At rest, the top edge of the ruby has a
    // light of 0.65 and lands at about 0.74 on the ramp before the fire is added, and the bottom
    // edge at 0.20.
    const double light = (-0.5 * tilt.x - 0.85 * tilt.y) / std::hypot(length(tilt), facing);
    // The factor of 4 makes half a turn add two full periods, so the flicker joins up when the
    // frames repeat.
    const double fire = 0.1 * std::sin(3 * scatter(index, 1) + 4 * radians(degrees));
    // The table is flat, so its facets share one light. This term tells them apart by making the
    // lower ones brighter, against the shading of the band.
    const double glow = onTable ? 0.1 + 0.007 * (outline[0].y + outline[1].y - 2 * outline[2].y) / 2 : 0;
    return polygon(outline, 0.25).coloured(colourOn(tones, 0.47 + 0.42 * light + (onTable ? 0.5 : 1) * fire + glow));
}

} // namespace

Shape gem(Gem kind, double size, double degrees) {
    const Cut& cut = cutOf(kind);
    Shape shape;
    for (const double side : {180, 0}) {
        int index = 0;
        for (const Facet& facet : crownOf(cut.girdle))
            shape += facetShape(facet, index++, degrees + side, cut.tones);
    }
    return shape.scaled(size / 100);
}

Shape coinFace(Style (*metal)(double), const Shape& emblem, double size) {
    Canvas canvas = Canvas::centred(102, 102, 2.8);
    canvas.draw(circle(50), metal(6));
    Style field = metal(0).sunk(3).outlined(1, {0x402000, 0.35});
    // The old paint is copied into the closure before it is replaced, so the new one does not call
    // itself. Positions are turned round, (0, 0) reading the old colour at (1, 1), which lights
    // the sunken field against the rim.
    field.paint = [paint = field.paint](Point point) {
        const Colour colour = paint(Point{1, 1} - point * 0.7);
        return mix(colour, colour.shaded(), 0.12);
    };
    canvas.draw(circle(39), field);
    canvas.draw(emblem, metal(4.5).outlined(1.2, {0x402000, 0.55}).raised(1.8));
    return image(canvas.picture(), size * 1.02);
}

void addCoinFrames(picture::Atlas& atlas) {
    addCoin(atlas, 6, gold, {0xd98c14, 0xffe070, 0xc8780e, 0x8e4c08});
    addCoin(atlas, 0, silver, {0x98a6bc, 0xf0f4fa, 0x8492aa, 0x56627c});
}

void addGemFrames(picture::Atlas& atlas) {
    for (const Gem kind : {Gem::ruby, Gem::emerald, Gem::sapphire, Gem::amethyst, Gem::topaz}) {
        const Style polish{.bevel = 1.2,
                           .relief = 0.5,
                           .gloss = 0.7,
                           .outline = 1.3,
                           .outlineColour = mix(cutOf(kind).tones.front(), 0x000000, 0.4)};
        addFrames(atlas, 1 + static_cast<int>(kind), [&](Canvas& canvas, int frame) {
            const double degrees = turnAt(frame, 10);
            // Drawn at 58 across, the table stands 21 * 0.58, or about 12, in front of the axis.
            // The sparkle below swings by the same 12 and so stays with the table; it shows within
            // about 42 degrees of the front.
            canvas.draw(gem(kind, 58, degrees), polish);
            const double facing = std::pow(std::cos(radians(degrees)), 4);
            if (facing > 0.3)
                drawSparkle(canvas, {-11 + 12 * std::sin(radians(degrees)), -13}, 9 * facing);
        });
    }
}

} // namespace art::interface
