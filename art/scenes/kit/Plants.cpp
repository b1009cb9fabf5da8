/*
 * Grows plants out of single leaves, blades and thin tubes. `leafMass` and `frond` do the bulk
 * work behind the bushes and ferns, and larger plants reuse smaller ones: reeds start from a tuft,
 * globe flowers are small bushes, and a potted plant picks a fern, a shrub or a shrub with
 * flowers. Natural greens blend the mood's dark and light shades through `driftAt`, while callers
 * may also pass a fixed colour. The shapes vary through random sources taken at each plant's own
 * position, so the order of draws within a function affects its look.
 */
#include "art/scenes/kit/Plants.hpp"

namespace art::scenes {
namespace {

// The noise is sampled at the world position, so plants built in different frames still share the
// same broad drifts. The small random offset, up to 0.15 either way, keeps neighbours from
// matching exactly.
float driftAt(const Stage& stage, Vec3 at) {
    return ramp(0.25F, 0.8F, fractal(stage.toWorld(at) * 0.9F) + stage.random(at, 3)(-0.15F, 0.15F));
}

void leafMass(Stage& stage, Vec3 centre, Vec3 radii, int leaves, float leafLength, Vec3 colour, float accentShare) {
    Random random = stage.random(centre);
    for (int i = 0; i < leaves; ++i) {
        const Vec3 out = unit(random.direction());
        // Leaves start between 0.55 and 1 of the way out, which leaves the hidden core empty. The
        // noise factor, 0.975 where the noise is 0.5, swells and dents the outline into clumps,
        // and adding `centre` makes these differ from bush to bush.
        const Vec3 stalk = centre + out * radii * (random(0.55F, 1) * (0.7F + 0.55F * noise(out * 2.2F + centre)));
        const Vec3 direction = out + random.direction() * 0.7F - up * 0.5F;
        const Vec3 own = random.chance(accentShare) ? stage.mood.accent : colour;
        const float size = random(0.7F, 1.2F), shade = random(0.8F, 1.2F);
        // Leaves face outwards but lean up and towards -z. The colour factor runs from 1.4 at the
        // very top to 0.6 at the bottom, which fakes the shade inside a bush.
        leaf(stage, stalk, direction, out + Vec3{0, 0.7, -0.5}, leafLength * size, 0.29F,
             own * (1 + out.y * 0.4F) * shade);
    }
}

// Walks along the stem in 18 equal steps, placing a leaf on the stem and a pair beside it, then
// bending the direction outwards and down. `outwards` must not be vertical, or `side` vanishes and
// the pairs have nowhere to go.
void frond(Stage& stage, Vec3 at, Vec3 outwards, float steepness, float length, Vec3 colour) {
    constexpr int pairs = 18;
    const Vec3 side = cross(outwards, up);
    Vec3 direction = unit(up * steepness + outwards);
    for (int i = 0; i < pairs; ++i) {
        // The sine makes the side leaves longest about a third of the way along, with shorter ones
        // at the base and shortest at the tip.
        const float t = float(i) / pairs, reach = length * 0.22F * std::sin(pi * (0.12F + 0.86F * std::pow(t, 0.8F)));
        const Vec3 facing = cross(side, direction);
        leaf(stage, at, direction, facing, length * 0.08F, 0.08F, colour);
        // The first two steps have no pairs, which leaves a bare stalk of a ninth of the length.
        if (i > 1)
            for (const float hand : {-1, 1})
                leaf(stage, at, side * hand + direction * 0.35F, facing, reach, 0.14F, colour * (0.7F + t * 0.7F));
        at += direction * (length / pairs);
        direction = unit(direction + outwards * 0.055F - up * 0.095F);
    }
}

} // namespace

Vec3 leafColour(const Stage& stage, Vec3 at) {
    return mix(stage.mood.leafDark, stage.mood.leafLight, driftAt(stage, at));
}

Vec3 grassColour(const Stage& stage, Vec3 at) {
    return mix(stage.mood.grassDark, stage.mood.grassLight, driftAt(stage, at));
}

void bush(Stage& stage, Vec3 centre, Vec3 radii, int leaves, float leafLength) {
    leafMass(stage, centre, radii, leaves, leafLength, leafColour(stage, centre), stage.mood.accentShare);
}

void bush(Stage& stage, Vec3 centre, Vec3 radii, int leaves, float leafLength, Vec3 colour) {
    leafMass(stage, centre, radii, leaves, leafLength, colour, 0);
}

void tuft(Stage& stage, Vec3 root, float height, Vec3 colour, int blades) {
    Random random = stage.random(root);
    for (int i = 0; i < blades; ++i) {
        const Vec3 out = around(random.angle()), foot = root + out * (height * 0.15F);
        // `bend` trades height for reach: at 0.1 a tip rises 0.97 of the length and moves out 0.1,
        // at 0.7 it rises 0.79 and moves out 0.7. The width is capped at 0.02, which takes effect
        // above a height of 0.25.
        const float length = height * random(0.5F, 1.1F), bend = random(0.1F, 0.7F);
        blade(stage, foot, foot + (up * 0.6F + out * (bend * 0.3F)) * length,
              foot + (up * (1 - bend * 0.3F) + out * bend) * length, std::min(height * 0.08F, 0.02F), colour);
    }
}

void fern(Stage& stage, Vec3 root, float length, Vec3 colour) {
    Random random = stage.random(root);
    for (int i = 0; i < 9; ++i) {
        // The random turn of up to 0.5 is less than the spacing of 0.7, so fronds stay in order,
        // and the last reaches at most 6.1, short of a full circle.
        const float angle = i * 0.7F + random(0, 0.5F), steepness = random(1.2F, 2.6F), size = random(0.7F, 1.1F);
        frond(stage, root, around(angle), steepness, length * size, colour);
    }
}

void bloom(Stage& stage, Vec3 centre, Vec3 facing, float radius, Vec3 colour) {
    // Two axes across the flower's face, on which the petals are spread. The 0.1 keeps the cross
    // product from vanishing when `facing` points straight along x.
    const Vec3 first = unit(cross(facing, {1, 0.1, 0})), second = unit(cross(facing, first));
    for (int i = 0; i < 6; ++i)
        leaf(stage, centre, first * std::cos(i * pi / 3) + second * std::sin(i * pi / 3), facing, radius, 0.36F,
             colour);
    blob(stage, centre, radius * 0.26F, {Surface::Leaf, rgb(0xf2b030)}, 0, 2);
}

void flowers(Stage& stage, Vec3 root, float height, Vec3 colour, Flower kind) {
    Random random = stage.random(root, 2);
    for (int stem = 0; stem < 4; ++stem) {
        const Vec3 tip = root + (up + random.direction() * 0.35F) * height;
        tube(stage, {root, tip}, height * 0.011F, height * 0.008F, {Surface::Leaf, stage.mood.grassDark * 1.4F});
        leaf(stage, root, up + random.direction(), up, height * 0.5F, 0.18F, grassColour(stage, tip));
        if (kind == Flower::Daisy)
            bloom(stage, tip, unit(Vec3{0, 1, -0.9} + random.direction() * 0.5F), height * 0.17F, colour);
        else if (kind == Flower::Globe)
            bush(stage, tip, height * 0.13F, 60, height * 0.08F, colour);
        // The florets spiral down from the tip over 0.528 of the stem, and lengthen from 0.04 to
        // 0.128 of the height, so the spike tapers upwards.
        for (int i = 0; i < 45 && kind == Flower::Spike; ++i)
            leaf(stage, mix(tip, root, i * 0.012F), around(i * 2.4F) - up * 0.3F, up, height * (0.04F + i * 0.002F),
                 0.4F, colour * random(0.7F, 1.4F));
    }
}

// Each step falls by 0.4 of `leafLength`, which must therefore be above zero for the loop to end.
// A drop of 0.4 with leaves of 0.065 gives 16 of them, and the last hangs slightly below the drop.
// Leaves shrink to about 0.55 of their size on the way.
void vine(Stage& stage, Vec3 top, float drop, float leafLength, Vec3 colour) {
    Random random = stage.random(top);
    for (Vec3 at = top; at.y > top.y - drop;) {
        at += Vec3{random(-0.15F, 0.15F), -0.4, 0} * leafLength;
        const Vec3 direction{random(-1.3F, 1.3F), -0.7, -0.3};
        const Vec3 facing = Vec3{0, 0.5, -1} + random.direction() * 0.5F;
        const float size = random(0.7F, 1.2F) * (1 - 0.45F * (top.y - at.y) / drop);
        leaf(stage, at, direction, facing, leafLength * size, 0.38F, colour * random(0.6F, 1.4F));
    }
}

void reeds(Stage& stage, Vec3 root, float height) {
    Random random = stage.random(root, 2);
    tuft(stage, root, height, grassColour(stage, root), 22);
    for (int i = 0; i < 4; ++i) {
        const Vec3 tip = root + (up + random.within(0.2F)) * height;
        tube(stage, {root, tip}, 0.006F, 0.003F, {Surface::Leaf, stage.mood.grassLight});
        // The brown head covers the stem from 0.76 to 0.93 of its length, leaving a bare tip above
        // it.
        tube(stage, {mix(root, tip, 0.76F), mix(root, tip, 0.93F)}, height * 0.026F, height * 0.024F,
             {Surface::Leaf, rgb(0x6a4024)});
    }
}

void lilyPad(Stage& stage, Vec3 at, float radius) {
    Random random = stage.random(at);
    const float notch = random.angle();
    sheet(stage, 14, 1, {Surface::Leaf, leafColour(stage, at) * 0.7F}, [&](float u, float v) {
        // The sheet sweeps 5.8 of the circle's 6.28 radians, and the rest stays open as the notch,
        // turned at random.
        return SheetPoint{at + around(notch + u * 5.8F) * (v * radius) + up * 0.008F, {v, 0, 0}};
    });
    if (random.chance(0.35F * stage.mood.flowers))
        for (int i = 0; i < 14; ++i)
            leaf(stage, at + up * 0.015F, around(i * 2.4F) + up * (0.2F + i * 0.1F), up, radius * 0.65F, 0.26F,
                 rgb(0xffc0d4));
}

void toadstool(Stage& stage, Vec3 root, float height, Vec3 colour, float glowing) {
    Random random = stage.random(root);
    // The frame is scaled by `height`, so the shapes below are for a toadstool 1 tall. The stalk
    // begins at -0.1 so that the tilt does not lift its foot off the ground.
    const auto local = stage.move(root, {random.angle(), random(-0.18F, 0.18F)}, height);
    const Material flesh = Material{Surface::Plain, rgb(0xe8d8b0)}.glowing(glowing * 0.4F).varied(0.08F).withoutItems();
    const bool large = height > 0.3F;
    lathe(stage, {}, 1, {{0.19, -0.1}, {0.16, 0.2}, {0.1, 0.55}, {0.12, 0.7}, {0.48, 0.69}}, flesh, large ? 16 : 7);
    lathe(stage, {}, 1, {{0.48, 0.68}, {0.53, 0.74}, {0.38, 0.94}, {0, 1.05}},
          Material{Surface::Plain, colour}.glowing(glowing), large ? 28 : 10);
    if (large)
        lathe(stage, {}, 1, {{0.2, 0.42}, {0.15, 0.5}, {0.1, 0.55}}, flesh);
    const int spots = glowing > 0 ? 0 : large ? 34 : 9;
    for (int i = 0; i < spots; ++i) {
        // The square root spreads the spots evenly by area. With 9 they lie from 0.12 to 0.48 out,
        // inside the cap's widest radius of 0.53.
        const float out = std::sqrt((i + 0.5F) / spots) * 0.49F;
        const auto onCap =
            stage.move(around(i * 2.4F) * out + up * (1.05F - out * out * (0.55F + out)), {i * 2.4F, -out * 1.9F});
        blob(stage, {}, Vec3{0.045, 0.02, 0.045} * random(0.5F, 1.3F), flesh.coloured(rgb(0xfff0d0)), 0.3F,
             large ? 4 : 2);
    }
}

void herbs(Stage& stage, Vec3 hook, float length, Vec3 colour) {
    Random random = stage.random(hook);
    const Vec3 knot = hook - up * random(0.05F, 0.16F);
    tube(stage, {hook, knot}, 0.004F, 0.004F, twine);
    hoop(stage, knot - up * 0.02F, 0.012F, 0.007F, twine);
    for (int i = 0; i < 260; ++i) {
        const float down = random(0.05F, 0.9F), spread = random(), shade = random(0.6F, 1.4F);
        const Vec3 out = around(random.angle());
        // The sideways offset is multiplied by `down` too, so the bunch widens from the knot like
        // a cone. Stalks near the knot are green and the given colour takes over between 0.3 and
        // 0.7 of the way down.
        leaf(stage, knot + (out * (0.22F * spread) - up) * (down * length), out * 0.6F * down - up, out, length * 0.15F,
             0.17F, mix(rgb(0x74854a), colour, ramp(0.3F, 0.7F, down)) * shade);
    }
}

void pottedPlant(Stage& stage, Vec3 base, float height) {
    Random random = stage.random(base, 2);
    lathe(stage, base, height,
          {{0, 0}, {0.36, 0.01}, {0.5, 0.75}, {0.57, 0.8}, {0.57, 0.98}, {0.47, 0.98}, {0.44, 0.8}, {0, 0.8}},
          terracotta.withoutItems());
    const Vec3 soil = base + up * (height * 0.85F), green = random.colour({0x4a8a44, 0x6a9c3c, 0x3c7c58});
    // 0 is a fern alone, 1 a shrub with flowers above it and 2 the plain shrub.
    const int kind = random.below(3);
    if (kind == 0)
        return fern(stage, soil, height * 2.1F, green);
    bush(stage, soil + up * (height * 0.45F), height * 0.6F, 130, height * 0.36F, green);
    if (kind == 1)
        flowers(stage, soil, height * 1.3F, random.colour({0xe84858, 0xf8a0b8, 0xffc840}), Flower::Globe);
}

} // namespace art::scenes
