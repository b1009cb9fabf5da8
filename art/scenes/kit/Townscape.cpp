/*
 * Assembles half-timbered houses and the street furniture around them. `townHouse` stacks a stone
 * base, plastered storeys and a gabled roof, and dresses the front and both sides through one
 * helper that turns the frame to each face; the back gets no dressing. Frames and gables place
 * casements, and each casement brings its own flower trough, so a house's greenery follows from
 * its windows. The cart and the sack stand on their own.
 */
#include "art/scenes/kit/Townscape.hpp"

#include "art/scenes/kit/Plants.hpp"
#include "art/scenes/kit/Wares.hpp"

namespace art::scenes {
namespace {

// Upper storeys stand out by `jetty` on every side of the stone base. The plaster core, the frames
// and the gable must all use the same amount to line up.
constexpr float storeyHeight = 1.55F, jetty = 0.2F;
constexpr Material framing = paintedWood(0x5e3e2a);

/// Posts and rails, with windows and braces in the bays by turns.
void timberFrame(Stage& stage, float width, unsigned shutters) {
    // The count is odd, so braced bays end both sides and windows fall in the odd bays between:
    // one window with 3 bays, two with 5.
    const int bays = width > 3.7F ? 5 : 3;
    const float bay = width / bays;
    for (const float y : {0.0F, storeyHeight})
        beam(stage, {-width / 2 - 0.1F, y, -0.02}, {width / 2 + 0.1F, y, -0.02}, 0.16F, framing);
    for (float x = 0.1F - width / 2; x < width / 2; x += 0.36F)
        box(stage, {x, -0.13, 0.08}, {0.1, 0.12, 0.3}, framing);
    // There is one more post than bays, and the loop stops after the last post because no bay
    // follows it.
    for (int i = 0; i <= bays; ++i) {
        const float x = i * bay - width / 2;
        beam(stage, {x, 0, 0}, {x, storeyHeight, 0}, 0.12F, framing);
        if (i == bays)
            break;
        if (i % 2) {
            casement(stage, {x + bay / 2, 0.9, -0.04}, 0.56F, 0.74F, shutters);
            continue;
        }
        beam(stage, {x, 0.62, 0}, {x + bay, 0.62, 0}, 0.08F, framing);
        beam(stage, {x, 0, 0.01}, {x + bay, 0.62, 0.01}, 0.07F, framing);
        beam(stage, {x, 0.62, 0.01}, {x + bay, 0, 0.01}, 0.07F, framing);
    }
}

void gable(Stage& stage, float width, float depth, const TownHouse& house) {
    const float rise = width * 0.56F;
    slab(stage, {0, 0, depth / 2}, {{-width / 2, 0}, {width / 2, 0}, {0, rise}}, depth,
         plaster.coloured(rgb(house.wash)));
    // At 0.56 of the rise the gable is 0.44 of its width across, so this collar, 0.22 either way,
    // just reaches both slopes.
    beam(stage, {-width * 0.22F, rise * 0.56F, 0}, {width * 0.22F, rise * 0.56F, 0}, 0.1F, framing);
    beam(stage, up * (rise * 0.56F), up * rise, 0.1F, framing);
    for (const float side : {-1, 1}) {
        beam(stage, {side * width * 0.18F, 0, 0}, {side * width * 0.18F, rise * 0.56F, 0}, 0.1F, framing);
        beam(stage, {side * width * 0.38F, 0, 0}, {side * width * 0.18F, rise * 0.4F, 0}, 0.08F, framing);
    }
    casement(stage, {0, rise * 0.31F, -0.04}, 0.42F, 0.52F, house.shutters);
    // Adding 0.39 to the rise and 0.35 to the half width nearly keeps the gable's pitch of 1.12,
    // so the eaves overhang while the roof stays parallel to the wall's edge.
    roof(stage, {0, rise + 0.16F, -0.35}, width / 2 + 0.35F, rise + 0.39F, depth + 0.6F, house.tiles, 0.27F);
}

} // namespace

// `foot` is the middle of the front at ground level, and the house extends from there towards +z.
void townHouse(Stage& stage, Vec3 foot, const TownHouse& house) {
    const auto local = stage.move(foot);
    const auto onEachFace = [&](float y, float out, auto build) {
        for (const int side : {0, -1, 1}) {
            // Side 0 is the front, and -1 and 1 are the side walls, a quarter turn away. `out`
            // pushes a face outwards, or inwards when negative, and the width passed to `build`
            // grows by twice that to meet at the corners.
            const auto face =
                stage.move({side * (house.width / 2 + out), y, side ? house.depth / 2 : -out}, {side * pi / 2});
            build((side ? house.depth : house.width) + 2 * out);
        }
    };
    onEachFace(0, -0.1F, [&](float width) {
        // This undoes the inset: a house 3 wide gives a face of 2.8, and 1.4 + 0.1 brings the wall
        // back to 1.5 on each side. Starting at -0.4 sinks it into the ground.
        masonry(stage, {-width / 2 - 0.1F, -0.4}, {width / 2 + 0.1F, house.stoneHeight}, 0.22F, sandstone.mossy(0.12F));
    });
    const float height = house.storeys * storeyHeight;
    box(stage, {0, house.stoneHeight + height / 2, house.depth / 2},
        {house.width + 2 * jetty, height, house.depth + 2 * jetty}, plaster.coloured(rgb(house.wash)));
    for (int storey = 0; storey < house.storeys; ++storey)
        onEachFace(house.stoneHeight + storey * storeyHeight, jetty,
                   [&](float width) { timberFrame(stage, width, house.shutters); });
    const auto top = stage.move({0, house.stoneHeight + height, -jetty});
    gable(stage, house.width + 2 * jetty, house.depth + 2 * jetty, house);
}

void casement(Stage& stage, Vec3 centre, float width, float height, unsigned shutters) {
    shutteredWindow(stage, centre, width, height, paintedWood(shutters), 0);
    // When the mood has its lamps below 1, a dark blue pane is laid just in front of the window.
    if (stage.mood.lamps < 1)
        box(stage, centre + towardsEye * 0.012F, {width, height, 0.012}, china.coloured(rgb(0x34587c)).withoutItems(),
            0);
    const Vec3 trough = centre + Vec3{0, -height / 2 - 0.11F, -0.16};
    box(stage, trough, {width + 0.2F, 0.15, 0.2}, oak);
    flowerSpill(stage, trough + Vec3{0, 0.1, -0.06}, width + 0.15F,
                stage.random(centre).colour({0xf03848, 0xff78a8, 0xf03848, 0xffc840}));
}

void flowerSpill(Stage& stage, Vec3 centre, float width, Vec3 colour) {
    Random random = stage.random(centre);
    // Clumps stand 0.11 apart: a width of 0.5 gets five, from -0.2 to 0.24, and one of 0.05 or
    // less gets none.
    for (float x = 0.05F - width / 2; x < width / 2; x += 0.11F) {
        const Vec3 at = centre + Vec3{x, 0, 0};
        bush(stage, at, 0.1F, 26, 0.075F);
        vine(stage, at + towardsEye * 0.08F, random(0.1F, 0.42F), 0.065F, leafColour(stage, at));
        // Without flowers in the mood the leaves and trails remain and only the blossoms are left
        // out.
        for (int i = 0; i < 6 && stage.mood.flowers > 0; ++i) {
            const Vec3 out = unit(random.direction() + Vec3{0, 0.5, -0.9});
            bloom(stage, at + out * 0.14F, out, 0.042F, colour * random(0.8F, 1.2F));
        }
    }
}

Vec3 farmCart(Stage& stage, Vec3 base, const Material& boards) {
    const auto local = stage.move(base);
    planks(stage, up * 0.55F, {1.3, 0.05, 0.8}, 2, 5, oak);
    for (const float side : {-1, 1}) {
        planks(stage, {0, 0.71, side * 0.4F}, {1.36, 0.28, 0.035}, 1, 3, boards);
        planks(stage, {side * 0.65F, 0.71, 0}, {0.035, 0.28, 0.8}, 1, 3, boards);
        for (const float x : {-0.62F, -0.2F, 0.2F, 0.62F})
            beam(stage, {x, 0.5, side * 0.43F}, {x, 0.91, side * 0.43F}, 0.045F, darkWood);
        // The hub is 0.43 up and the radius 0.44, so the wheel dips 0.01 into the ground instead
        // of hovering.
        cartwheel(stage, {0.12, 0.43, side * 0.51F}, 0.44F, paintedWood(0xc08840).withoutItems());
        tube(stage, {{0.6, 0.5, side * 0.33F}, {-0.7, 0.5, side * 0.33F}, {-1.25, 0.6, side * 0.28F}}, 0.035F, 0.022F,
             paleWood);
        beam(stage, {-0.55, 0.5, side * 0.33F}, {-0.6, -0.05, side * 0.36F}, 0.05F, oak);
    }
    // The bed's top is at 0.575, so this point, in the caller's frame, is where a load can stand.
    return base + up * 0.58F;
}

void tiedSack(Stage& stage, Vec3 base, float height, Turn turn) {
    const auto local = stage.move(base, turn, height);
    const Path profile{{0, 0, 0},       {0.3, 0.02, 0},  {0.38, 0.25, 0}, {0.33, 0.6, 0},
                       {0.08, 0.82, 0}, {0.13, 0.92, 0}, {0.18, 1, 0}};
    const Material ticking = cloth(0xdccca8).withoutItems().patterned([](Vec3 at, Vec3 colour) {
        const float across = std::abs(at.x);
        // One broad stripe down the middle and a thin one on either side, by distance from x = 0.
        return across < 0.035F || std::abs(across - 0.075F) < 0.012F ? rgb(0x486c94) : colour;
    });
    sheet(stage, 40, 20, ticking, [&](float u, float v) {
        const Vec3 section = along(profile, v), out = around(2 * pi * u + pi / 2);
        // The noise depends on the direction `out`, which is the same at u = 0 and u = 1, so the
        // creases close around the sack. They deepen from 0.03 to 0.16 towards the top, and `base`
        // makes each sack crease differently.
        const float crease = (noise(out * 5 + up * section.y + base * 9) - 0.5F) * (0.03F + 0.13F * v * v);
        const Vec3 point = out * Vec3{1, 1, 0.82} * (section.x + crease) + up * section.y;
        return SheetPoint{point, point};
    });
    // The cord goes round the neck, where the profile is narrowest.
    hoop(stage, up * 0.83F, 0.09F, 0.022F, twine);
}

} // namespace art::scenes
