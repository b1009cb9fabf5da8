/*
 * Models old household things from simple shapes, with cloth and the gramophone's horn as sheets
 * whose radius depends on u and v. The two pieces of luggage return a point on top, so a caller
 * can stack the next thing on it. The others move the stage to their base and work in local
 * numbers. The horse, the doll's house and the birdcage also scale that frame, so their sizes are
 * not in the caller's units.
 */
#include "art/scenes/kit/Heirlooms.hpp"

#include "art/scenes/kit/Building.hpp"
#include "art/scenes/kit/Cordage.hpp"
#include "art/scenes/kit/Lights.hpp"

namespace art::scenes {

Vec3 hatBox(Stage& stage, Vec3 base, float radius, unsigned colour) {
    const Material card{Surface::Plain, rgb(colour)};
    // The sine changes sign 36 times round the box, which makes 18 coloured and 18 pale stripes. A
    // whole number of waves hides the jump of atan2 from pi to -pi.
    const auto stripes = [](Vec3 at, Vec3 own) {
        return std::sin(std::atan2(at.z, at.x) * 18) > 0 ? own : rgb(0xdcccb0);
    };
    cylinder(stage, base, radius, radius * 0.9F, card.patterned(stripes));
    // The lid spans 0.8 to 1.02 of the radius in height and overlaps the body, which ends at 0.9.
    // Its upper edge is the height returned, so change both together.
    cylinder(stage, base + up * (radius * 0.8F), radius * 1.05F, radius * 0.22F, card);
    return base + up * (radius * 1.02F);
}

Vec3 valise(Stage& stage, Vec3 base, Vec3 size, float yaw, unsigned colour) {
    stage.shows("Suitcase");
    stage.shows("Briefcase");
    const auto local = stage.move(base + up * (size.y / 2), {yaw});
    box(stage, {}, size, {Surface::Plain, rgb(colour)}, 0.03F);
    // The trim is a few millimetres larger than the case, so that it stands proud instead of
    // sharing a surface with it.
    box(stage, up * (size.y * 0.15F), {size.x + 0.006F, 0.012, size.z + 0.006F}, darkWood);
    for (const float x : {-0.3F, 0.3F}) {
        box(stage, {x * size.x, 0, 0}, {0.04, size.y + 0.01F, size.z + 0.01F}, darkWood);
        box(stage, {x * size.x, 0.02, -size.z / 2}, {0.05, 0.04, 0.025}, brass);
    }
    hoop(stage, {0, 0, -size.z / 2}, 0.05F, 0.01F, darkWood, {0, 1, -0.6});
    return base + up * size.y;
}

void dressForm(Stage& stage, Vec3 base) {
    const auto local = stage.move(base);
    stage.shows("Dress");
    lathe(stage, {}, 1, {{0.2, 0}, {0.04, 0.07}, {0.025, 0.5}, {0.025, 1.6}, {0.045, 1.66}, {0, 1.7}}, darkWood);
    sheet(stage, 32, 20, linen.withoutItems(), [](float u, float v) {
        const Vec3 section = along(
            {{0.12, 1.02, 0}, {0.115, 1.12, 0}, {0.175, 1.32, 0}, {0.19, 1.46, 0}, {0.06, 1.53, 0}, {0.04, 1.6, 0}}, v);
        return around(2 * pi * u) * Vec3{1, 1, 0.75} * section.x + up * section.y;
    });
    // A tier starts every 0.22 and falls 0.28, so its last 0.06 covers the top of the next one.
    // The lowest hem ends 0.14 above the base, at 1.08 - 0.94.
    for (int tier = 0; tier < 4; ++tier)
        sheet(stage, 120, 6, (tier == 3 ? linen : roseSilk).withoutItems(), [&](float u, float v) {
            const float fall = tier * 0.22F + v * 0.28F;
            // The factor of 0.85 at the top of a tier tucks it in beneath the one above, and the
            // ruffle grows with v from nothing at the seam to 0.02 at the hem.
            const float radius =
                0.11F + 0.3F * std::sqrt(fall) * (0.85F + 0.15F * v) + 0.02F * v * std::sin(u * 36 * pi);
            return around(2 * pi * u) * radius + up * (1.08F - fall);
        });
    hoop(stage, up * 1.08F, 0.115F, 0.025F, cloth(0x883848));
    for (int i = 0; i < 5; ++i)
        blob(stage, {0, 1.15F + i * 0.06F, -0.095F - std::min(i, 3) * 0.014F}, 0.011F, brass, 0, 3);
}

void rockingHorse(Stage& stage, Vec3 base, float yaw) {
    for (const char* name : {"Horse", "Carousel Horse", "Donkey", "Zebra"})
        stage.shows(name);
    const auto local = stage.move(base, {yaw}, 0.74F);
    // The bounds of the ramp are reversed: noise below 0.55 keeps the full colour, and noise above
    // 0.7 darkens it to 0.55 of itself.
    const auto dapples = [](Vec3 at, Vec3 own) { return own * (0.55F + 0.45F * ramp(0.7F, 0.55F, noise(at * 32))); };
    const Material coat = china.coloured(rgb(0xf8e8d0)).patterned(dapples).withoutItems(),
                   red = paintedWood(0xa83c38).withoutItems();
    blob(stage, up * 0.52F, {0.29, 0.125, 0.11}, coat, 0, 12);
    tube(stage, {{-0.16, 0.52, 0}, {-0.26, 0.68, 0}, {-0.3, 0.83, 0}}, 0.105F, 0.055F, coat);
    blob(stage, {-0.32, 0.83, 0}, {0.075, 0.068, 0.056}, coat);
    tube(stage, {{-0.33, 0.83, 0}, {-0.45, 0.73, 0}}, 0.058F, 0.038F, coat);
    blob(stage, {-0.45, 0.73, 0}, 0.041F, coat);
    hoop(stage, {-0.42, 0.755, 0}, 0.046F, 0.007F, red, {1, 0.85, 0});
    blob(stage, {0.02, 0.58, 0}, {0.12, 0.085, 0.12}, red);
    // One pass for each flank: a rocker, two legs, an eye, an ear and a rein.
    for (const float z : {-1, 1}) {
        tube(stage, slackLine({-0.56, 0.17, z * 0.14F}, {0.56, 0.17, z * 0.14F}, 0.14F), 0.026F, 0.026F, red);
        for (const float x : {-1, 1})
            tube(stage, {{x * 0.17F, 0.52, z * 0.05F}, {x * 0.28F, 0.3, z * 0.1F}, {x * 0.34F, 0.08, z * 0.14F}}, 0.06F,
                 0.022F, coat);
        blob(stage, {-0.355, 0.84, z * 0.05F}, 0.011F, iron, 0, 4);
        tube(stage, {{-0.29, 0.87, z * 0.03F}, {-0.3, 0.96, z * 0.04F}}, 0.02F, 0.003F, coat);
        tube(stage, slackLine({-0.42, 0.74, z * 0.05F}, {-0.06, 0.65, z * 0.07F}, 0.06F), 0.006F, 0.006F, red);
    }
    // Each step adds one strand to the mane and one to the tail. The stray is 0 at the root of the
    // tail, 0.4 halfway and full at the tip, so the tail fans out.
    for (int i = 0; i < 22; ++i) {
        const Vec3 root = mix({-0.27, 0.89, 0}, {-0.11, 0.65, 0}, i / 21.0F), stray = around(i * 2.4F) * 0.04F;
        tube(stage, {root, root + Vec3{0.04, 0, -0.03}, root + Vec3{0.04, -0.08, -0.06}}, 0.013F, 0.005F, darkWood);
        tube(stage, {{0.27, 0.56, 0}, Vec3{0.37, 0.55, 0} + stray * 0.4F, Vec3{0.42, 0.3, 0} + stray}, 0.01F, 0.005F,
             darkWood);
    }
}

void dollsHouse(Stage& stage, Vec3 base) {
    // The parts are given at the size of a real house and shrunk to 0.24, so the ridge at 2.7 ends
    // up about 0.65 above the base.
    const auto local = stage.move(base, {0.35F}, 0.24F);
    slab(stage, {0, 0, 0.6}, {{-1, 0}, {1, 0}, {1, 1.8}, {0, 2.7}, {-1, 1.8}}, 1.2F, plaster.withoutItems());
    roof(stage, {0, 2.8, -0.15}, 1.25F, 1.1F, 1.5F, roofTile.withoutItems(), 0.3F);
    // The fourth place in this two by two pattern, at the lower left, belongs to the door.
    for (const Vec3 at : {Vec3{-0.5, 1.35, -0.02}, Vec3{0.5, 1.35, -0.02}, Vec3{0.5, 0.55, -0.02}})
        shutteredWindow(stage, at, 0.4F, 0.5F, paintedWood(0x4c7470), 0);
    roundWindow(stage, {0, 2.1, -0.02}, 0.2F, 0);
    door(stage, {-0.45, 0, 0}, 0.45F, 0.8F, paintedWood(0xa84858));
}

void gramophone(Stage& stage, Vec3 base) {
    const auto local = stage.move(base);
    stage.shows("Megaphone");
    box(stage, up * 0.06F, {0.28, 0.12, 0.28}, paintedWood(0x7c442c).withoutItems());
    cylinder(stage, up * 0.12F, 0.12F, 0.012F, iron.withoutItems());
    tube(stage, {{0.03, 0.14, -0.04}, {0.13, 0.18, 0.1}, {0.14, 0.28, 0.1}, {0.08, 0.35, 0.06}}, 0.012F, 0.024F, brass);
    const auto horn = stage.move({0.09, 0.34, 0.07}, {.yaw = 0.75F, .roll = 1.1F});
    // The cube keeps the horn narrow for most of its length: the radius is 0.022 at the throat,
    // about 0.043 halfway and 0.19 or more at the rim. The absolute sine gives ten petals, and the
    // end of the brass tube, at 0.024, hides the throat.
    sheet(stage, 60, 10, brass.withoutItems(), [](float u, float v) {
        return around(2 * pi * u) * (0.022F + 0.17F * v * v * v * (1 + 0.1F * std::abs(std::sin(u * 10 * pi)))) +
               up * (v * 0.3F);
    });
}

void birdcage(Stage& stage, Vec3 base, float height) {
    // One unit is now the height of the cage, so the bars meet at `up` and the chain runs on for
    // another 1.2 heights.
    const auto local = stage.move(base, {}, height);
    cylinder(stage, {}, 0.33F, 0.06F, brass.withoutItems());
    hoop(stage, up * 0.6F, 0.31F, 0.012F, brass);
    for (int i = 0; i < 18; ++i) {
        const Vec3 out = around(i * pi / 9) * 0.31F;
        tube(stage, {out, out + up * 0.35F, out + up * 0.65F, out * 0.65F + up * 0.9F, up}, 0.008F, 0.008F, brass);
    }
    chain(stage, up, up * 2.2F, 0.08F);
}

} // namespace art::scenes
