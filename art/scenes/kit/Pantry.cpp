/*
 * Builds food, vessels and table dressing by laying sheets, lathed profiles and tubes onto the
 * stage. Most pieces are sized from one or two arguments, so their parts stay in proportion, and
 * several first announce with `stage.shows` which items they depict. Where a piece calls
 * `stage.move`, the result is held in a local and the shapes after it are given in that new frame.
 * Some colours are drawn from a random source taken at the base position.
 */
#include "art/scenes/kit/Pantry.hpp"

#include "art/scenes/kit/Plants.hpp"

namespace art::scenes {

void crustyLoaf(Stage& stage, Vec3 base, float length, float width, Turn turn) {
    stage.shows("Bread");
    stage.shows("Baguette");
    const Vec3 bake = stage.random(base).colour({0xb86c28, 0xc88434, 0x985020, 0xc07830});
    // The pattern reads the texture position that the sheet below supplies: y is height on the
    // loaf, pale beneath and browned above, and z is the depth of the slash, which shows light
    // crumb.
    const Material crust = Material{Surface::Plain, bake}.withoutItems().patterned([](Vec3 at, Vec3 colour) {
        const Vec3 browned = mix(rgb(0xdcac64), colour, ramp(-0.3F, 0.5F, at.y));
        return mix(browned, rgb(0xf4dca4), at.z) * (0.85F + 0.3F * noise(at * 9));
    });
    // Waves per unit of `out.x`, which spans 2: a round loaf has 1.55, so about three slashes, and
    // one four times as long as wide has 2.6, so about five.
    const float slashes = 1.2F + 0.35F * length / width;
    const auto local = stage.move(base, turn);
    sheet(stage, 40, 14, crust, [&](float u, float v) {
        // The ring shrinks to nothing at both ends, which closes the loaf, and the power 0.6
        // blunts them. Starting at -pi / 2 puts the sheet's seam underneath.
        const float ring = std::pow(std::abs(std::sin(pi * u)), 0.6F), angle = 2 * pi * v - pi / 2;
        const Vec3 out{-std::cos(pi * u), std::sin(angle) * ring, std::cos(angle) * ring};
        const float cut =
            ramp(0.3F, 0.9F, std::cos((out.x * slashes + out.z * 0.4F) * 2 * pi)) * ramp(0.2F, 0.6F, out.y);
        return SheetPoint{
            {out.x * length / 2, (std::max(out.y, -0.6F) + 0.6F - cut * 0.1F) * width * 0.42F, out.z * width / 2},
            {out.x, out.y, cut}};
    });
}

void hangingPan(Stage& stage, Vec3 hook, float radius) {
    stage.shows("Frying Pan");
    hoop(stage, hook - up * 0.015F, 0.018F, 0.005F, iron, towardsEye);
    // The handle ends 1.7 radii below the hook while the rim, 1.06 radii from a centre 2.6 down,
    // begins at 1.54, so the two overlap.
    tube(stage, {hook - up * 0.03F, hook - up * (radius * 1.7F)}, 0.012F, 0.014F, brass);
    const auto local = stage.move(hook - up * (radius * 2.6F), {.yaw = 0.2F, .pitch = -pi / 2});
    lathe(stage, {}, radius, {{1.06, 0}, {0.98, 0.05}, {0.94, 0.45}, {0.75, 0.6}, {0, 0.66}},
          copper.coloured(rgb(0xa85428)).withoutItems());
}

void bulbString(Stage& stage, Vec3 hook, float length, unsigned colour) {
    stage.shows("Onion");
    stage.shows("Garlic");
    tube(stage, {hook, hook - up * length}, 0.008F, 0.012F, twine);
    // A cord of 0.12 or less gets no bulbs. With 0.3 there are eight, the last based 0.348 down,
    // just past the cord's end.
    for (int i = 0; i * 0.024F < length - 0.12F; ++i)
        lathe(stage, hook - up * (0.18F + i * 0.024F) + around(i * 2.4F) * 0.04F, 0.042F,
              {{0, 0}, {0.8, 0.3}, {0.95, 1}, {0.3, 1.7}, {0.05, 2.3}}, china.coloured(rgb(colour)).withoutItems(), 8);
}

void jamJar(Stage& stage, Vec3 base, float height) {
    stage.shows("Honey Pot");
    const Vec3 jam = stage.random(base).colour({0xb02030, 0xe09020, 0x70285c, 0xd85020, 0x8ca030});
    // The frame is scaled by `height`, so every number below is a fraction of the jar's height.
    const auto local = stage.move(base, {}, height);
    lathe(stage, {}, 1, {{0, 0}, {0.33, 0.02}, {0.37, 0.2}, {0.36, 0.7}, {0.28, 0.85}},
          Material{Surface::Glass, jam}.glowing(0.12F).withoutItems(), 14);
    lathe(stage, {}, 1, {{0.43, 0.72}, {0.31, 0.86}, {0.31, 0.97}, {0, 1}}, cloth(0xe8d8c0).withoutItems(), 9);
    hoop(stage, up * 0.86F, 0.32F, 0.025F, cloth(0xb03030).withoutItems());
    box(stage, {0, 0.38, -0.36}, {0.34, 0.26, 0.03}, paper.withoutItems());
}

void fruitBasket(Stage& stage, Vec3 base, float radius, float size, unsigned colour) {
    basket(stage, base, radius);
    heap(stage, base + up * (radius * 0.58F), radius * 0.82F, size, china.coloured(rgb(colour)));
}

void posy(Stage& stage, Vec3 base, float height, unsigned colour) {
    stage.shows("Vase");
    stage.shows("Bouquet");
    crock(stage, base, height * 0.5F);
    Random random = stage.random(base);
    const Vec3 neck = base + up * (height * 0.48F);
    bush(stage, neck + up * (height * 0.18F), height * 0.22F, 50, height * 0.16F, rgb(0x4c8040));
    for (int i = 0; i < 26; ++i) {
        const Vec3 out = unit(random.direction() + up * 1.1F), head = neck + out * (height * random(0.35F, 0.55F));
        tube(stage, {neck, head}, 0.003F, 0.002F, {Surface::Leaf, rgb(0x4c8040)});
        // Every third bloom, from the first on, is cream: 9 of the 26.
        bloom(stage, head, unit(out + towardsEye), height * 0.09F, rgb(i % 3 ? colour : 0xfff4e0));
    }
}

void drapedCloth(Stage& stage, Vec3 edge, float width, float depth, float drop, unsigned colour) {
    sheet(stage, 30, 30, cloth(colour).patterned(patterns::gingham), [&](float u, float v) {
        // `run` is the distance from the edge: negative on the hanging part, positive on the top.
        // With a depth of 0.5 and a drop of 0.3 it goes from -0.3 to 0.5 and crosses the edge at v
        // = 0.375.
        const float run = v * (depth + drop) - drop, hang = std::max(0.0F, -run), x = (u - 0.5F) * width;
        // Folds grow from nothing at the edge and are never negative, so the cloth only swings
        // outwards and does not sink into the furniture.
        const float fold = hang * 0.08F * (1 + std::sin(x * 38));
        // The texture follows `run` rather than the position, which carries the checks unbroken
        // over the edge.
        return SheetPoint{edge + Vec3{x, 0.012F - hang, std::max(0.0F, run) - 0.03F - fold}, Vec3{x, run, 0} * 1.5F};
    });
}

} // namespace art::scenes
