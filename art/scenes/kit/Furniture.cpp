/*
 * Builds furniture from boxes, lathed legs, planks and sheets, and fills shelves with random
 * goods. `wallShelf` and `bookcase` make the boards and pass the space above them to `stockShelf`,
 * which starts at the left, picks a kind of item by weight and moves on by the width it took;
 * books go through `rowOfBooks`, which reports that width. Where the random source is keyed by
 * position, moving a piece can change its contents. Pieces with a front turn it to -z.
 */
#include "art/scenes/kit/Furniture.hpp"

#include "art/scenes/kit/Building.hpp"

namespace art::scenes {
namespace {

// Radii and heights are shares of the height passed to `lathe`, so a longer leg is also thicker:
// 0.08 comes to 0.034 on a chair's leg of 0.43.
const Outline turnedLeg{{0.045, 0},   {0.065, 0.08}, {0.035, 0.18}, {0.08, 0.58},
                        {0.04, 0.72}, {0.08, 0.8},   {0.06, 0.88},  {0.07, 1}};

/// Each of these fills part of a shelf and returns the width that it took.
float rowOfBooks(Stage& stage, Vec3 left, float room, float headroom, Random& random) {
    const float tallest = std::min(headroom * 0.86F, 0.32F);
    // A pile takes a fixed width of 0.25, so it is considered only where more than that is left.
    if (room > 0.25F && random.chance(0.22F)) {
        bottle(stage, bookPile(stage, left + Vec3{0.12, 0, 0}, 2, 0.21F), tallest * 0.5F);
        return 0.25F;
    }
    float width = 0;
    // A book is at most 0.068 thick, so 0.07 of free width is enough for one more.
    for (int count = 3 + random.below(4); count > 0 && width < room - 0.07F; --count) {
        const float thickness = random(0.035F, 0.068F), height = tallest * random(0.68F, 1);
        // Only the last book planned may lean. That costs up to 0.2 * 0.32 = 0.064 more, which
        // with 0.072 for the book and its gap stays inside the 0.14 asked for here.
        const float lean = count == 1 && room - width > 0.14F ? 0.2F : 0;
        width += lean * height;
        book(stage, left + Vec3{width + thickness / 2, 0, random(0.02F, 0.05F)}, height, thickness, {.roll = lean});
        width += thickness + 0.004F;
    }
    return width + 0.01F;
}

} // namespace

void table(Stage& stage, Vec3 base, Vec3 size, const Material& material) {
    const auto local = stage.move(base);
    const Material frame = material.coloured(material.colour * 0.55F);
    planks(stage, up * (size.y - 0.03F), {size.x, 0.06, size.z}, 2, int(size.z / 0.17F) + 1, material);
    box(stage, up * (size.y - 0.125F), {size.x - 0.14F, 0.14, size.z - 0.14F}, frame);
    for (const float side : {-1, 1}) {
        // Centred on the front face of the frame, which lies at 0.07 - size.z / 2, so half of its
        // thickness shows.
        box(stage, {side * size.x * 0.2F, size.y - 0.13F, 0.07F - size.z / 2}, {size.x * 0.3F, 0.1, 0.03}, material);
        blob(stage, {side * size.x * 0.2F, size.y - 0.13F, 0.04F - size.z / 2}, 0.016F, brass, 0, 4);
        for (const float z : {-1, 1})
            lathe(stage, {side * (size.x / 2 - 0.11F), 0, z * (size.z / 2 - 0.11F)}, size.y - 0.18F, turnedLeg,
                  frame.withoutItems(), 12);
    }
}

Vec3 stool(Stage& stage, Vec3 base, float height, const Material& material) {
    cylinder(stage, base + up * (height - 0.05F), height * 0.45F, 0.05F, material, 24);
    for (int i = 0; i < 3; ++i) {
        // `next` points to the following leg, 2.1 radians on, so the rails join the legs in a
        // triangle. Three steps make 6.3, close enough to a full turn for the last rail to meet
        // the first leg.
        const Vec3 out = around(i * 2.1F + 0.4F) * height, next = around(i * 2.1F + 2.5F) * height;
        tube(stage, {base + out * 0.26F + up * (height - 0.03F), base + out * 0.46F}, 0.028F, 0.02F, material);
        tube(stage, {base + out * 0.38F + up * (height * 0.4F), base + next * 0.38F + up * (height * 0.4F)}, 0.012F,
             0.012F, material);
    }
    return base + up * height;
}

void chair(Stage& stage, Vec3 base, float yaw, const Material& material) {
    const auto local = stage.move(base, {yaw});
    box(stage, up * 0.44F, {0.44, 0.045, 0.42}, material, 0.02F);
    for (const float x : {-0.18F, 0.18F})
        for (const float z : {-0.17F, 0.17F})
            lathe(stage, {x, 0, z}, 0.43F, turnedLeg, material, 8);
    // The outermost bars, where i is -2 or 2, are the thicker posts.
    for (int i = -2; i <= 2; ++i)
        tube(stage, {{i * 0.085F, 0.45, 0.18}, {i * 0.1F, 0.92, 0.25}}, i * i == 4 ? 0.02F : 0.011F, 0.012F, material);
    box(stage, {0, 0.93, 0.25}, {0.5, 0.1, 0.035}, material, 0.02F);
}

void bench(Stage& stage, Vec3 base, float width, const Material& material) {
    planks(stage, base + up * 0.38F, {width, 0.05, 0.34}, 2, 2, material);
    // The supports reach from 0.05 below the base up to 0.37, which is inside the seat, as its
    // underside is at 0.355.
    for (const float side : {-1, 1})
        box(stage, base + Vec3{side * (width / 2 - 0.12F), 0.16, 0}, {0.06, 0.42, 0.28}, material);
}

void drawers(Stage& stage, Vec3 base, Vec3 size, int columns, int rows, const Material& fronts) {
    Random random = stage.random(base);
    const auto local = stage.move(base);
    box(stage, up * (size.y / 2 - 0.02F), size - Vec3{0, 0.04, 0}, darkWood);
    box(stage, up * (size.y - 0.025F), {size.x + 0.08F, 0.05, size.z + 0.1F}, oak);
    const float width = (size.x - 0.06F) / columns, height = (size.y - 0.14F) / rows;
    for (int i = 0; i < columns * rows; ++i) {
        // Rows fill from the bottom, and 3 columns get offsets of -1, 0 and 1 widths. Some drawers
        // stand open by 0.1; their boxes are 0.2 deep, so the back half stays inside the case.
        // `columns` and `rows` must be above 0.
        const Vec3 front{(i % columns + 0.5F - columns / 2.0F) * width, 0.07F + (i / columns + 0.5F) * height,
                         -size.z / 2 - (random.chance(0.15F) ? 0.1F : 0.02F)};
        box(stage, front + Vec3{0, 0, 0.1}, {width - 0.022F, height - 0.022F, 0.2}, fronts.varied(0.25F));
        blob(stage, front + Vec3{0, -height * 0.14F, -0.012}, 0.016F, brass, 0, 4);
        box(stage, front + up * (height * 0.18F), {width * 0.4F, height * 0.17F, 0.008}, paper);
    }
}

void trunk(Stage& stage, Vec3 base, Vec3 size, const Material& material) {
    stage.shows("Treasure Chest");
    const auto local = stage.move(base);
    // The angle runs from 0 at the front over the top to pi at the back. `swell` scales the arch
    // about a centre at 0.7 of the height, so straps at 1.04 lie clear of boards at 1.
    const auto lid = [&](float x, float angle, float swell) {
        return Vec3{x, size.y * (0.7F + 0.3F * std::sin(angle) * swell), -std::cos(angle) * size.z / 2 * swell};
    };
    planks(stage, up * (size.y * 0.35F), {size.x, size.y * 0.7F, size.z}, 1, 3, material);
    // Each board spans a sixth of the arch and stops at 0.96 of that, which leaves a groove before
    // the next.
    for (int board = 0; board < 6; ++board)
        sheet(stage, 1, 2, material, [&](float u, float v) {
            const Vec3 point = lid((u - 0.5F) * size.x, (board + v * 0.96F) * pi / 6, 1);
            return SheetPoint{point, point * Vec3{0.07, 1, 1} + board};
        });
    for (const float x : {-0.48F, -0.22F, 0.22F, 0.48F}) {
        // A thin disc with the height and depth of the arch. The two outer ones close its ends.
        blob(stage, {x * size.x, size.y * 0.7F, 0}, {0.024, size.y * 0.3F, size.z / 2}, material);
        box(stage, {x * size.x, size.y * 0.35F, 0}, {0.045, size.y * 0.7F, size.z + 0.02F}, iron, 0.004F);
        sheet(stage, 1, 12, iron,
              [&](float u, float v) { return lid(x * size.x + (u - 0.5F) * 0.045F, v * pi, 1.04F); });
    }
    box(stage, {0, size.y * 0.64F, -size.z / 2}, {0.07, 0.1, 0.03}, brass);
}

void stockShelf(Stage& stage, Vec3 left, float width, float headroom, const Stock& stock) {
    Random random = stage.random(left, 4);
    // A gap is about as wide as an item is drawn.
    const float gap = 78 * stage.toWorld(left).z / stage.camera.focal;
    bool afterGap = false;
    // Each branch has to move x on, or the loop would not end. Most widths derive from `height`,
    // so `headroom` must be above 0.
    for (float x = 0.02F; x < width - 0.1F;) {
        const Vec3 at = left + Vec3{x, 0, 0};
        const float room = width - x, height = std::min({headroom * 0.85F, 0.29F, room * 1.3F}) * random(0.6F, 1);
        // A gap has no weight straight after another gap or where it would not fit.
        const float gaps = afterGap || room < gap ? 0 : stock.gaps;
        float choice = random(0, gaps + stock.books + stock.crockery + stock.plates + stock.bottles);
        afterGap = choice < gaps;
        // The weights come off in turn until the choice falls below 0. With gaps 1, books 4 and
        // crockery 2, a choice of 5.5 becomes 4.5, 0.5 and -1.5, which means crockery. `afterGap`
        // is set first because this line alters the choice.
        if ((choice -= gaps) < 0) {
            stage.nook(at + Vec3{gap / 2, 0, -0.06});
            bottle(stage, at + Vec3{gap * 0.3F, 0, 0.1}, height, 0.03F);
            x += gap;
        } else if ((choice -= stock.books) < 0) {
            x += rowOfBooks(stage, at, room, headroom, random);
        } else if ((choice -= stock.crockery) < 0) {
            crock(stage, at + Vec3{height * 0.4F, 0, 0}, height * 0.9F);
            x += height * 0.8F;
        } else if (choice < stock.plates) {
            plate(stage, at + Vec3{height * 0.45F, 0, 0.07}, height * 0.48F);
            x += height * 0.85F;
        } else {
            const float glowing = random.chance(0.14F) ? 0.7F : 0.08F;
            bottle(stage, at + Vec3{height * 0.28F, 0, random(-0.06F, 0.03F)}, height, glowing);
            // A taller, dimmer bottle behind the first. x moves on by 0.52 of the height, less
            // than this bottle's 0.55, so the next item crowds in front of it.
            bottle(stage, at + Vec3{height * 0.55F, 0, 0.11}, std::min(headroom * 0.9F, height * 1.25F), 0.03F);
            x += height * 0.52F;
        }
    }
}

void wallShelf(Stage& stage, Vec3 centre, float width, float depth, const Stock& stock, float headroom) {
    // `centre` is the middle of the board's top, where the goods stand.
    box(stage, centre - up * 0.025F, {width, 0.05, depth}, oak);
    for (const float side : {-0.38F, 0.38F})
        beam(stage, centre + Vec3{side * width, -0.05, -depth * 0.3F},
             centre + Vec3{side * width, -depth * 0.7F, depth / 2}, 0.04F, darkWood);
    stockShelf(stage, centre - Vec3{width / 2, 0, 0}, width, headroom, stock);
}

void bookcase(Stage& stage, Vec3 base, Vec3 size, int shelves, const Stock& stock, const Material& material) {
    const auto local = stage.move(base);
    // The 0.14 is kept for the top board and the scallops, which hang to 0.125 below the full
    // height. A case 1.94 high with 4 shelves has a pitch of 0.45 and headroom of 0.4.
    const float pitch = (size.y - 0.14F) / shelves;
    planks(stage, {0, size.y / 2, size.z / 2}, {size.x, size.y, 0.03}, 0, int(size.x / 0.16F),
           material.coloured(material.colour * 0.5F));
    for (const float side : {-0.5F, 0.5F})
        box(stage, {side * size.x, size.y / 2, 0}, {0.06, size.y, size.z + 0.02F}, material);
    for (int i = 0; i < shelves; ++i) {
        box(stage, up * (i * pitch + 0.025F), {size.x, 0.05, size.z}, material);
        stockShelf(stage, {0.03F - size.x / 2, i * pitch + 0.05F, -0.04}, size.x - 0.06F, pitch - 0.05F, stock);
    }
    box(stage, up * (size.y - 0.02F), {size.x + 0.16F, 0.06, size.z + 0.12F}, material);
    const int scallops = int(size.x / 0.11F);
    for (int i = 0; i < scallops; ++i)
        blob(stage, {((i + 0.5F) / scallops - 0.5F) * size.x, size.y - 0.06F, -size.z / 2}, {0.06, 0.065, 0.014},
             material, 0, 5);
}

void roundRug(Stage& stage, Vec3 centre, float radius, Vec3 colour) {
    sheet(stage, 48, 8, Material{Surface::Cloth, colour}.patterned(patterns::carpet), [&](float u, float v) {
        const Vec3 at = around(2 * pi * u) * (v * radius);
        return SheetPoint{centre + at + up * 0.014F, at};
    });
    // Dividing by the radius keeps the fringe 0.022 apart along the edge: radius 1.1 gives steps
    // of 0.02 radians.
    for (float angle = 0; angle < 2 * pi; angle += 0.022F / radius)
        leaf(stage, centre + around(angle) * radius + up * 0.016F, around(angle + std::sin(angle * 90) * 0.3F), up,
             0.055F, 0.1F, rgb(0xc8b080));
}

void curtain(Stage& stage, Vec3 topLeft, float width, float height, const Material& material, float gather) {
    const float folds = width / 0.11F;
    sheet(stage, int(folds * 8), 20, material.withoutItems(), [&](float u, float v) {
        // The share of the way to the tied side. At a `gather` of 1 it grows to 0.72 about two
        // thirds down, leaving the cloth 0.28 of its width, and eases to 0.54 at the hem. Above 0
        // the cloth is pulled to the edge away from `topLeft`, below 0 towards it, and at 0 it
        // hangs straight.
        const float tied = std::abs(gather) * (0.72F * ramp(0, 0.66F, v) - 0.18F * ramp(0.66F, 1, v));
        const float wave = std::sin(u * folds * 2 * pi + 3 * noise({u * 5, v * 2, topLeft.x}));
        return SheetPoint{topLeft + Vec3{blend(u, gather > 0, tied) * width, -v * height, wave * 0.035F},
                          {u * width, v * height, 0}};
    });
}

void awning(Stage& stage, Vec3 back, float width, float reach, Vec3 colour) {
    // Nothing could rest on a sloping cloth.
    sheet(stage, int(width * 56), 12, Material{Surface::Cloth, colour}.patterned(patterns::stripes).withoutItems(),
          [&](float u, float v) {
              // Five sixths of v run down the slope and the rest hangs as a valance, which at v =
              // 1 drops between 0.2 * 0.5 = 0.1 and 0.2 * 0.85 = 0.17. Of the 12 rows, the tenth
              // falls on the fold, as 10 / 12 * 1.2 = 1.
              const float out = std::min(1.0F, v * 1.2F), scallop = std::abs(std::sin(u * width * 7 * pi));
              const float valance = (v * 1.2F - out) * (0.5F + 0.35F * scallop);
              return SheetPoint{
                  back + Vec3{(u - 0.5F) * width, -reach * (0.6F * out - 0.15F * out * out) - valance, -reach * out},
                  {u * width, v, 0}};
          });
}

} // namespace art::scenes
