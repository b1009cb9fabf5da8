/*
 * Builds a tall library with a gallery, a spiral stair and thousands of books, and hands it over
 * as a `Place`. `build` sets the camera first, because `furnish` hangs some lamps by their
 * position in the picture. Walls and stair are drawn in a frame turned about the room's corner,
 * the furniture in scene coordinates. The shelving is layered: `walls` places `stacks`, which fill
 * their bays through `volumes`, which colour their spines with `tooled`. Gallery, ceiling and
 * window sizes are shared constants, so the wall opening, glass, walkways, stair and pendant
 * chains change together.
 */
#include "art/scenes/kit/Curios.hpp"
#include "art/scenes/kit/Kit.hpp"

namespace art::scenes {
namespace {

constexpr Material mahogany = paintedWood(0x74402c), oxblood = cloth(0x8c2c30);
/// The room is built around the corner of its window wall and its left wall.
constexpr Vec3 corner{-1.75, 0, 8.1};
constexpr float roomYaw = -0.3F, gallery = 2.75F, galleryWidth = 0.95F, ceiling = 7;
// `window` is the centre of the round top, not of the whole opening. The glass reaches from 4.7 -
// 3.3 = 1.4 up to 4.7 + 0.8 = 5.5.
constexpr Vec3 window{2.25, 4.7, 0};
constexpr float windowRadius = 0.8F, windowLegs = 3.3F;

void setLight(Stage& stage) {
    stage.camera = {.height = 2.3F, .horizon = 820, .focal = 1250};
    stage.air = {.sunDirection{0.3, 0.72, 0.7},
                 .roomDepth = 8.4F,
                 .ambient = 0.52F,
                 .bounceReach = 0.8F,
                 .fogStart = 9,
                 .shafts = 0.9F,
                 .shaftStart = 5,
                 .shaftEnd = 7.6F,
                 .moon{700, 520, 40},
                 .playDepth = 8.2F,
                 .crookedness = 0.03F};
    stage.fillLight({0.3, 3.6, 6.4}, stage.mood.skyLight * 3.6F);
    stage.fillLight({0.2, 2.2, 2.6}, rgb(0xb0d8e0) * 0.25F);
}

/// Gilt bands and a title label; y runs from 0 to 1 up the spine.
Vec3 tooled(Vec3 at, Vec3 colour) {
    // `at` holds u, v and the set's style. The first test gives bands at 0.12 and 0.88, mirrored
    // about the middle. The second gives one band whose height runs from 0.2 to 0.4 with the
    // style, so sets differ while the volumes within a set match.
    if (std::abs(std::abs(at.y - 0.5F) - 0.38F) < 0.018F || std::abs(at.y - 0.2F - at.z * 0.2F) < 0.012F)
        return rgb(0xe0b058);
    const bool onLabel = std::abs(at.y - 0.68F) < 0.08F && std::abs(at.x - 0.5F) < 0.18F;
    // Styles above 0.5 get a tan label, the others a darkened patch of the cover's own colour.
    return !onLabel ? colour : at.z > 0.5F ? rgb(0xc8a060) : colour * 0.3F;
}

/// Sets of matching volumes, built far more cheaply than `book`, since there are thousands.
void volumes(Stage& stage, Vec3 left, float width, float headroom) {
    // The generator is taken from the shelf's left end, so pass each shelf its own `left`.
    Random random = stage.random(left);
    for (float x = 0; x < width - 0.06F;) {
        // One time in ten a gap of 0.38 is left with a nook in its middle. The check for 0.4 of
        // free shelf keeps the gap from running past the end.
        if (x < width - 0.4F && random.chance(0.1F)) {
            stage.nook(left + Vec3{x + 0.19F, 0, -0.1});
            x += 0.38F;
        }
        const Vec3 colour = random.colour({0x982c2c, 0x7c2830, 0x2c6850, 0xa87038, 0x305070, 0xc8a870, 0x683820});
        // Drawn once per set, so its volumes share height, thickness and style. Only `front` is
        // drawn per volume, which makes the spines stand unevenly.
        const float height = headroom * random(0.62F, 0.92F), thickness = random(0.04F, 0.075F), style = random();
        // A volume is placed only if it fits whole. If a new set is too thick for the last bit of
        // shelf, `x` stays put and the outer loop draws again. More than 0.06 is left at that
        // point and thicknesses start at 0.04, so a thin enough set turns up.
        for (int count = 1 + random.below(5); count > 0 && x < width - thickness; --count, x += thickness + 0.005F) {
            const float front = random(-0.15F, -0.12F);
            // The section runs from the back along one side, around the spine and back along the
            // other. Its middle, u = 0.5, is the front of the spine, where `tooled` centres the
            // label. The rear and underside stay open.
            const Path section{
                {0, 0, 0.2}, {0, 0, 0.015}, {thickness / 2, 0, 0}, {thickness, 0, 0.015}, {thickness, 0, 0.2}};
            const Vec3 foot = left + Vec3{x, 0, front};
            sheet(stage, 4, 1, Material{Surface::Plain, colour}.patterned(tooled).varied(0.3F).withoutItems(),
                  [&](float u, float v) {
                      return SheetPoint{foot + along(section, u) + up * (v * height), {u, v, style}};
                  });
            // A strip of paper just below the top of the cover stands in for the page block.
            sheet(stage, 1, 1, paper.withoutItems(), [&](float u, float v) {
                return foot + Vec3{u * thickness, height - 0.008F, 0.015F + v * 0.18F};
            });
        }
    }
}

/// Bays of shelves between pilasters, along +x.
void stacks(Stage& stage, Vec3 left, float width, int bays, int shelves) {
    constexpr float pitch = 0.41F;
    const float bay = width / bays, height = shelves * pitch + 0.1F;
    const auto local = stage.move(left);
    box(stage, {width / 2, height / 2, 0.16}, {width, height, 0.04}, darkWood.withoutItems());
    for (int row = 0; row <= shelves; ++row) {
        box(stage, {width / 2, 0.08F + row * pitch, 0}, {width, 0.045, 0.36}, mahogany);
        // One more board than shelves is drawn, so the topmost carries nothing. The inset of 0.06
        // on either side keeps the books clear of the pilasters, which are 0.055 to each side of
        // their centre.
        for (int i = 0; i < bays && row < shelves; ++i)
            volumes(stage, {i * bay + 0.06F, 0.1F + row * pitch, 0}, bay - 0.12F, pitch - 0.05F);
    }
    for (int i = 0; i <= bays; ++i) {
        box(stage, {i * bay, height / 2, -0.02}, {0.11, height, 0.38}, mahogany);
        tube(stage, {{i * bay, 0.2, -0.21}, {i * bay, height - 0.15F, -0.21}}, 0.032F, 0.028F, mahogany);
        blob(stage, {i * bay, height - 0.13F, -0.22}, {0.065, 0.07, 0.05}, brass, 0.4F, 5);
    }
    box(stage, {width / 2, height + 0.04F, -0.04}, {width + 0.2F, 0.12, 0.48}, mahogany, 0.03F);
    for (float x = 0; x < width; x += 0.1F)
        box(stage, {x, height - 0.03F, -0.22}, {0.05, 0.05, 0.05}, mahogany.coloured(rgb(0xa87040)));
}

void baluster(Stage& stage, Vec3 foot) {
    // Scaled to 0.68 tall, which meets the handrails that `walkway` and `spiralStair` put 0.7
    // above the foot.
    lathe(stage, foot, 0.68F, {{0.04, 0}, {0.025, 0.1}, {0.055, 0.28}, {0.02, 0.6}, {0.04, 0.85}, {0.025, 1}},
          mahogany.withoutItems(), 7);
}

/// A length of gallery along +x, which juts towards -z from a wall.
void walkway(Stage& stage, float from, float to, float railFrom, float railTo) {
    box(stage, {(from + to) / 2, gallery - 0.08F, -galleryWidth / 2}, {to - from, 0.16, galleryWidth}, mahogany);
    const float edge = 0.04F - galleryWidth;
    for (float x = railFrom; x < railTo; x += 0.15F)
        baluster(stage, {x, gallery, edge});
    box(stage, {(railFrom + railTo) / 2, gallery + 0.7F, edge}, {railTo - railFrom, 0.05, 0.11}, mahogany, 0.02F);
    tube(stage, {{from, gallery - 0.08F, edge - 0.04F}, {to, gallery - 0.08F, edge - 0.04F}}, 0.014F, 0.014F, brass);
}

/// A green glass shade, lit from within, with its rim at `rim`.
void greenShade(Stage& stage, Vec3 rim, float radius, float power) {
    lathe(stage, rim, radius, {{1, 0}, {0.92, 0.35}, {0.6, 0.7}, {0.18, 0.85}}, glow(0x28b068, 1.5F));
    hoop(stage, rim, radius, radius * 0.045F, brass);
    lathe(stage, rim + up * (radius * 0.8F), radius, {{0.26, 0}, {0.16, 0.18}, {0, 0.34}}, brass.withoutItems(), 10);
    blob(stage, rim, Vec3{0.5, 0.3, 0.5} * radius, glow(0xffd890, 5));
    // The lamp sits below the rim, clear of the shade and the bulb, and its strength comes from
    // `power` alone. The glow of the shade is the same for every lamp.
    stage.lamp(rim - up * (radius * 0.35F), rgb(0xffd088) * power, radius * 0.4F, 0.6F);
}

void readingLamp(Stage& stage, Vec3 base, float power) {
    lathe(stage, base, 0.36F, {{0.26, 0}, {0.2, 0.07}, {0.05, 0.15}, {0.1, 0.35}, {0.035, 0.55}, {0.03, 1}},
          brass.withoutItems());
    greenShade(stage, base + up * 0.36F, 0.15F, power);
}

void pendant(Stage& stage, Vec3 rim, float power) {
    greenShade(stage, rim, 0.21F, power);
    // The chain starts 0.22 above the rim, just inside the cap, whose tip is at (0.8 + 0.34) *
    // 0.21 = 0.239.
    chain(stage, rim + up * 0.22F, {rim.x, ceiling, rim.z}, 0.06F);
}

void walls(Stage& stage) {
    for (int i = 0; i < 22 * 24; ++i) {
        const int column = i % 22;
        // Columns alternate between turns of about 43 degrees left and right, which makes a
        // herringbone. The blocks are longer than the column spacing and overlap, so odd columns
        // are lifted by 0.002 to keep the tops out of one plane.
        const auto block =
            stage.move({0.15F + column * 0.3F, -0.02, -0.14F - i / 22 * 0.26F}, {column % 2 ? 0.75F : -0.75F});
        box(stage, up * (column % 2 * 0.002F), {0.5, 0.04, 0.172}, paintedWood(0x986840).varied(0.35F), 0.006F);
    }
    box(stage, {3, -0.04, -3}, {7, 0.04, 7}, darkWood);
    box(stage, {3, ceiling, -3}, {7, 0.1, 7}, darkWood);
    box(stage, {5.7, ceiling / 2, -3}, {0.1, ceiling, 7}, darkWood);
    box(stage, {-0.05, ceiling / 2, -3}, {0.1, ceiling, 7}, plaster.coloured(rgb(0x386050)));
    // The opening is 0.05 wider than the glass all round, and the stone arch drawn next covers
    // that margin.
    wall(stage, {0, 0}, {5.7, ceiling}, plaster.coloured(rgb(0x386050)),
         archway({window.x, window.y}, windowRadius + 0.05F, windowLegs));
    arch(stage, window, windowRadius, windowLegs, 0.14F, sandstone.coloured(rgb(0x987858)).withoutItems());
    leadedLight(stage, window, windowRadius, windowLegs);
    for (int i = 1; i < 3; ++i)
        box(stage, window - up * (i * 1.1F), {windowRadius * 2, 0.04, 0.05}, darkWood.withoutItems());
    // Three rings of nine panes fill the half circle above the window's centre. Even panes take
    // the first three colours and odd ones the last three: for `i` = 10 the ring is 1 and the pane
    // is odd, so the index is 1 + 3 = 4.
    for (int i = 0; i < 27; ++i) {
        constexpr unsigned glass[]{0xffc860, 0xf07848, 0x48b888, 0xffe0a0, 0xd85050, 0x58a8b8};
        const int ring = i / 9;
        // Maps a pane's own u and v to the fan, u along the arc and v outwards. The iron strips
        // below use the same function, so they follow the glass exactly.
        const auto pane = [&](float u, float v) {
            const float angle = (i % 9 + u) * pi / 9;
            return window + Vec3{std::cos(angle), std::sin(angle), 0} * ((ring + v) * windowRadius / 3) +
                   towardsEye * 0.04F;
        };
        sheet(stage, 3, 1, glow(glass[ring + i % 9 % 2 * 3], 1.7F), pane);
        tube(stage, {pane(0, 0), pane(0, 1)}, 0.012F, 0.012F, iron.withoutItems());
        tube(stage, {pane(0, 1), pane(0.5F, 1), pane(1, 1)}, 0.012F, 0.012F, iron.withoutItems());
    }
    curtain(stage, {window.x - 1.15F, 5.85, -0.45}, 0.6F, 4.4F, oxblood, -1);
    curtain(stage, {window.x + 0.5F, 5.85, -0.45}, 0.6F, 4.4F, oxblood, 1);
    tube(stage, {{window.x - 1.2F, 5.85, -0.47}, {window.x + 1.2F, 5.85, -0.47}}, 0.03F, 0.03F, brass);
    for (int i = -1; i <= 1; ++i)
        framedLandscape(stage, {window.x + i * 0.72F, 6.1, -0.1}, i == 0 ? 0.75F : 0.42F, i == 0 ? 0.6F : 0.46F);
    stacks(stage, {0, ceiling - 0.2F, -0.1}, 5.6F, 8, 0);
    stacks(stage, {1.4, 0, -0.25}, 1.75F, 2, 3);

    // Six shelves make 2.56, which fits under the gallery at 2.75. Eight more above it end at
    // 6.13, below the ceiling. Check both sums before changing the shelf pitch or the gallery
    // height.
    for (const float floor : {0.0F, gallery}) {
        const int shelves = floor > 0 ? 8 : 6;
        stacks(stage, {0.35, floor, -0.22}, 0.85F, 1, shelves);
        stacks(stage, {3.3, floor, -0.22}, 2.2F, 2, shelves);
        const auto left = stage.move({0, 0, -4.4}, {pi / 2});
        stacks(stage, {0, floor, -0.2}, 4.1F, 4, shelves);
    }
    // The rail begins 0.9 after the floor does, leaving an opening beside the stair, whose pole is
    // at x = 3.98.
    walkway(stage, 3.3F, 5.6F, 4.2F, 5.5F);
    // The rail starts at `galleryWidth`, because the walkway on the left wall joins over that
    // stretch. That one in turn ends its rail at 3.5 of 4.4.
    walkway(stage, 0, 1.3F, galleryWidth, 1.35F);
    // This frame stays active to the end of the function. The banner, plants and vines below are
    // therefore placed along the left wall, with x running towards the corner, and z near -1 is
    // the gallery's rail.
    const auto left = stage.move({0, 0, -4.4}, {pi / 2});
    walkway(stage, 0, 4.4F, 0, 3.5F);
    const Vec3 banner{2.3, gallery + 0.7F, -1};
    slab(stage, banner, {{-0.28, 0}, {0.28, 0}, {0.28, -0.75}, {0, -1}, {-0.28, -0.75}}, 0.01F,
         cloth(0xc89848).withoutItems());
    // The inner cloth is smaller but thicker than the gold one, so it stands out on both faces and
    // leaves a gold border.
    slab(stage, banner, {{-0.24, -0.04}, {0.24, -0.04}, {0.24, -0.73}, {0, -0.94}, {-0.24, -0.73}}, 0.02F,
         cloth(0x2c6850).withoutItems());
    for (int i = 0; i < 8; ++i)
        leaf(stage, banner + Vec3{0, -0.42, -0.04}, {std::cos(i * pi / 4), std::sin(i * pi / 4), 0}, towardsEye,
             i % 2 ? 0.13F : 0.2F, 0.16F, rgb(0xe0b058));
    for (const float x : {1.2F, 3.2F}) {
        pottedPlant(stage, {x, gallery + 0.72F, -0.9}, 0.15F);
        for (int i = 0; i < 5; ++i)
            vine(stage, {x + i * 0.05F - 0.1F, gallery + 0.85F, -1}, 0.5F + i % 3 * 0.3F, 0.07F, rgb(0x5c9048));
    }
}

void spiralStair(Stage& stage, Vec3 foot) {
    constexpr int steps = 20;
    constexpr float radius = 0.82F, sweep = 0.4F, first = -5.2F;
    const auto local = stage.move(foot);
    cylinder(stage, {}, 0.075F, gallery + 0.9F, mahogany.withoutItems());
    blob(stage, up * (gallery + 0.98F), 0.1F, brass);
    Path rail, string;
    for (int i = 0; i < steps; ++i) {
        // Each step rises 2.75 / 20 = 0.1375. The first tread is one rise above the floor and the
        // last, at angle -5.2 + 19 * 0.4 = 2.4, is level with the gallery. Changing `steps` or
        // `sweep` moves the point of arrival.
        const float angle = first + i * sweep, height = (i + 1) * gallery / steps;
        const Vec3 edge = around(angle) * radius + up * height;
        rail.push_back(edge + up * 0.7F);
        string.push_back(edge - up * 0.07F);
        baluster(stage, edge);
        baluster(stage, around(angle + sweep / 2) * radius + up * (height + 0.06F));
        // The pitch lays the upright outline flat. At the rim a tread is 0.38 wide while steps are
        // 0.82 * 0.4 = 0.33 apart, so neighbours overlap.
        const auto tread = stage.move(up * height, {.yaw = angle, .pitch = pi / 2});
        slab(stage, {}, {{0, -0.04}, {radius, -0.19}, {radius + 0.02F, 0}, {radius, 0.19}, {0, 0.04}}, 0.05F,
             paintedWood(0xa87040));
    }
    // Rail and string are drawn after the loop because they need a point from every step. The
    // ribbon below follows `string`, 0.1 above and below it.
    tube(stage, rail, 0.028F, 0.028F, brass.withoutItems());
    tube(stage, string, 0.012F, 0.012F, brass.withoutItems());
    sheet(stage, 120, 1, paintedWood(0x2c6450).withoutItems(),
          [&](float u, float v) { return along(string, u) + up * (v * 0.2F - 0.1F); });
}

void atlas(Stage& stage, Vec3 base) {
    const auto local = stage.move(base, {.yaw = -0.2F, .pitch = -0.22F});
    stage.shows("Map");
    box(stage, {}, {0.8, 0.03, 0.52}, {Surface::Plain, rgb(0x742428)});
    for (const float side : {-1, 1}) {
        box(stage, {side * 0.19F, 0.025, 0}, {0.38, 0.03, 0.49}, paper.withoutItems());
        sheet(stage, 12, 1, paper.coloured(rgb(0x98bcb0)).patterned(chartedSeas).varied(0).withoutItems(),
              [&](float u, float v) {
                  // The square root moves the page's bulge towards the spine: it is highest at u =
                  // 0.25 and back at 0.043 at both edges, just above the paper block at 0.04.
                  const Vec3 at{side * u * 0.355F, 0.043F + 0.035F * std::sin(std::sqrt(u) * pi), (v - 0.5F) * 0.45F};
                  // The pattern uses the position across the whole atlas, not u, so the chart runs
                  // on over the fold.
                  return SheetPoint{at, Vec3{at.x, at.z, 0} * 1.7F};
              });
    }
    drapedCloth(stage, {{0, 0.06, 0.2}, {0.01, 0.06, -0.25}, {0.03, 0, -0.36}}, {0.025, 0, 0}, oxblood);
}

void furnish(Stage& stage) {
    // Furniture is placed outside the room's frame, so the rug is given `roomYaw` to lie parallel
    // to the walls.
    borderedRug(stage, {0.15, 0, 4.6}, 3, 2.3F, roomYaw, rgb(0x882c30), rgb(0x285044));
    standingGlobe(stage, {0.2, 0, 5.7}, 0.47F);
    wingChair(stage, {-1.45, 0, 5.3}, 0.6F, cloth(0x2c6c54));
    readingLamp(stage, stool(stage, {-0.8, 0, 5.9}, 0.62F, mahogany), 0.45F);
    {
        const auto desk = stage.move({-0.42, 0, 3.1}, {0.22F});
        table(stage, {}, {1.75, 0.8, 0.95}, mahogany);
        const auto top = stage.move(up * 0.8F);
        box(stage, {}, {1.55, 0.014, 0.76}, cloth(0x245440));
        atlas(stage, {0.15, 0.07, 0});
        readingLamp(stage, {-0.42, 0, 0.3}, 0.3F);
        stage.nook(bookPile(stage, {-0.68, 0, 0.12}, 3, 0.25F));
        bookPile(stage, {0.7, 0, 0.32}, 2, 0.24F);
        bottle(stage, {0.7, 0, 0.05}, 0.1F);
        note(stage, {-0.42, 0.012, -0.05}, 0.16F, 0.22F, {.yaw = 0.3F, .pitch = pi / 2});
    }
    chartTub(stage, {1.75, 0, 4.3}, 0.45F);
    stage.nook(stool(stage, {1.15, 0, 3.75}, 0.42F, mahogany));
    // Here y is not a height but the number of books, passed on as an integer. Each pile starts at
    // 0.02.
    for (const Vec3 pile :
         {Vec3{0.85, 4, 4.9}, Vec3{1.2, 7, 5}, Vec3{-1.95, 8, 4.4}, Vec3{-0.65, 3, 4.9}, Vec3{0.75, 2, 3.55}})
        stage.nook(bookPile(stage, {pile.x, 0.02, pile.z}, int(pile.y), 0.32F));
    // These lamps are given as a picture position and a depth, so the camera set in `setLight`
    // must already be in place.
    pendant(stage, stage.camera.at(330, 330, 5.2F), 0.7F);
    pendant(stage, stage.camera.at(1010, 260, 5.4F), 0.7F);
    greenShade(stage, stage.camera.at(200, 800, 5.9F), 0.16F, 0.7F);
    chain(stage, stage.camera.at(200, 770, 5.9F), stage.camera.at(200, 730, 5.9F));
    stage.fillLight({1.5, 1.7, 4.7}, candlelight * 0.6F);
}

void build(Stage& stage) {
    setLight(stage);
    {
        const auto room = stage.move(corner, {roomYaw});
        walls(stage);
        spiralStair(stage, {3.98, 0, -1.55});
    }
    furnish(stage);
    stage.keepClear({450, 0, 850, 220});
    stage.keepClear({330, 1290, 680, 1460});
    hills(stage, 80, 12, 0.6F, turf);
    tree(stage, {2.6, -3, 19}, 7, 0.5F);
    sparkles(stage, {0.2, 2.6, 6}, {0.9, 1.6, 0.5}, 60, stage.mood.sun * 0.35F);
}

Mood quietAfternoon() {
    // Only the fields set below differ from the morning preset. `setLight` multiplies this mood's
    // `skyLight` by 3.6 for the light near the window, so changing the preset alters that too.
    Mood mood = moods::morning();
    mood.roomLight = {0.15, 0.18, 0.19};
    mood.zenith = {0.16, 0.42, 0.62};
    mood.horizon = {1, 0.8, 0.4};
    mood.lamps = 1.2F;
    mood.brightness = 0.95F;
    mood.shadowTint = {0.025, 0.035, 0.05};
    return mood;
}

} // namespace

Place describeLibrary() {
    using namespace themes;
    return {.build = build,
            .mood = quietAfternoon(),
            .story =
                "Ten thousand books are dozing under the green lamps, and only one of them lies open. It is an old "
                "atlas, and it shows where the wind goes to sleep, on a mountain beyond the bay. Bryony's bookmark "
                "is still in it.",
            .themes = {Study, Treasure, Music},
            .favourites = {"Glasses", "Fountain Pen", "Graduation Cap", "Abacus", "Chess Pawn", "Mantel Clock"},
            .unwanted = {"Shovel", "Coral", "Oyster", "Pickaxe", "Rocket", "Magnet", "Guitar", "Light Bulb", "Harp",
                         "Paintbrush", "Cactus"},
            .focus = {700, 900, 0}};
}

} // namespace art::scenes
