/*
 * Builds things that shine, along with smoke and the chains and garlands that go with them. A
 * light has up to three parts: glowing geometry, sprites for flames and sparks, and a lamp. Where
 * a function takes `power`, 0 leaves out the lamp and keeps the rest. Larger fittings are put
 * together from smaller ones: `candlestick` ends in a `candle`, while `wallLantern` and `lampPost`
 * place a `lantern`, which hangs from a `chain` when it is given a length.
 */
#include "art/scenes/kit/Lights.hpp"

namespace art::scenes {

void flame(Stage& stage, Vec3 base, float height, Vec3 colour) {
    stage.sprite({Sprite::Kind::Flame, base, colour, height, 2.6F});
}

void candle(Stage& stage, Vec3 base, float height, float power) {
    Random random = stage.random(base, 2);
    const Material wax = Material{Surface::Plain, rgb(0xe8cc98)}.glowing(0.1F).varied(0.06F).withoutItems();
    const float radius = 0.016F + height * 0.04F;
    cylinder(stage, base, radius, height, wax, 10);
    blob(stage, base, {radius * 1.8F, 0.012, radius * 1.8F}, wax, 0.5F, 5);
    blob(stage, base + up * (height - 0.006F), {radius * 1.08F, 0.014, radius * 1.08F}, wax.glowing(0.6F), 0, 4);
    for (int i = 0; i < 7; ++i) {
        const float run = random(0.1F, 0.35F) * height;
        // The drip is centred `run` below the rim and reaches `run` both ways, so its top stays at
        // the rim whatever its length. The longest comes down 0.7 of the candle.
        blob(stage, base + around(random.angle()) * radius + up * (height - run), {0.006, run, 0.006}, wax, 0, 3);
    }
    flame(stage, base + up * (height + 0.008F), 0.075F);
    // The lamp sits inside the flame, which spans roughly 0.01 to 0.08 above the wax.
    if (power > 0)
        stage.lamp(base + up * (height + 0.06F), candlelight * power, 0.03F);
}

void candlestick(Stage& stage, Vec3 base, float height, float power) {
    lathe(stage, base, height * 0.58F,
          {{0.33, 0}, {0.28, 0.07}, {0.07, 0.2}, {0.12, 0.5}, {0.05, 0.78}, {0.25, 0.96}, {0, 0.97}},
          brass.withoutItems());
    // The holder's cup ends at 0.97 * 0.58, about 0.563 of the height, so a candle that starts at
    // 0.56 sits slightly in it. The two shares add up to the full height without the flame.
    candle(stage, base + up * (height * 0.56F), height * 0.44F, power);
}

void lantern(Stage& stage, Vec3 base, float height, float chainLength, float power) {
    // Comes before the move, because its ends are in the caller's units, while everything below is
    // in lantern heights. It starts inside the ring, which reaches up to 1.1 heights.
    if (chainLength > 0)
        chain(stage, base + up * (height * 1.08F), base + up * (height + chainLength));
    const auto local = stage.move(base, {.yaw = 0.4F}, height);
    const Material frame = iron.withoutItems();
    lathe(stage, {}, 1, {{0.17, 0.08}, {0.25, 0.4}, {0.22, 0.68}}, glow(0xffa040, 2.4F), 12);
    lathe(stage, {}, 1, {{0.34, 0.65}, {0.2, 0.77}, {0.08, 0.9}, {0, 0.98}}, frame, 12);
    lathe(stage, {}, 1, {{0, 0}, {0.23, 0}, {0.2, 0.1}}, frame, 12);
    hoop(stage, up * 1.03F, 0.07F, 0.015F, frame, towardsEye);
    hoop(stage, up * 0.54F, 0.25F, 0.01F, frame);
    // The bars bulge to 0.265 where the glass is widest at 0.25, so they stay outside it.
    for (int i = 0; i < 6; ++i) {
        const Vec3 out = around(i * pi / 3);
        tube(stage, {out * 0.19F + up * 0.05F, out * 0.265F + up * 0.4F, out * 0.24F + up * 0.68F}, 0.016F, 0.016F,
             frame);
    }
    stage.sprite({Sprite::Kind::Spark, {-0.1, 0.34, -0.3}, {3, 2.2, 1}, 0.16F, 1});
    if (power > 0)
        stage.lamp(up * 0.4F, candlelight * power, height * 0.3F);
}

void wallLantern(Stage& stage, Vec3 mount, float height, float power) {
    const auto local = stage.move(mount);
    tube(stage,
         {{0, -height * 0.4F, 0},
          {0, height * 0.1F, -height * 0.4F},
          {0, height * 0.1F, -height * 0.8F},
          {0, 0, -height}},
         0.014F, 0.01F, iron);
    // The ring's top is 1.1 heights above the lantern's base, so this drop brings it exactly to
    // the tip of the bracket.
    lantern(stage, {0, -height * 1.1F, -height}, height, 0, power);
}

void lampPost(Stage& stage, Vec3 foot, float height, float power) {
    lathe(stage, foot, height * 0.8F,
          {{0.07, 0}, {0.06, 0.08}, {0.025, 0.14}, {0.035, 0.2}, {0.018, 0.26}, {0.014, 0.9}, {0.03, 0.95}, {0.015, 1}},
          iron, 10);
    lantern(stage, foot + up * (height * 0.8F), height * 0.22F, 0, power);
}

void fire(Stage& stage, Vec3 base, float radius, float power) {
    Random random = stage.random(base);
    const Material charred = Material{Surface::Bark, rgb(0x3c2c24)}.withoutItems();
    // Seven logs 0.9 rad apart go round almost exactly once and lean in towards the middle.
    for (int i = 0; i < 7; ++i)
        tube(stage,
             {base + around(i * 0.9F) * (radius * 1.1F),
              base + up * (radius * 0.4F) + around(i * 0.9F + 1) * (radius * 0.2F)},
             radius * 0.12F, radius * 0.09F, charred);
    for (int i = 0; i < 26; ++i) {
        // The square root spreads the embers evenly over the disc; a plain fraction would crowd
        // them at the centre. Flames shrink outwards, from a factor of 1.7 in the middle to about
        // 0.72 at the rim.
        const float out = std::sqrt(i / 26.0F);
        const Vec3 at = base + around(i * 2.4F) * (out * radius * 0.9F);
        blob(stage, at, radius * 0.11F, glow(0xff5010, 1.8F), 0.6F, 4);
        flame(stage, at + up * (radius * 0.05F), radius * (1.7F - out) * random(0.6F, 1.1F), rgb(0xff8420));
    }
    sparkles(stage, base + up * (radius * 1.4F), Vec3{0.7, 1, 0.7} * radius, 14, {4, 1.5, 0.3});
    if (power > 0)
        stage.lamp(base + Vec3{0, 0.5, -0.6} * radius, rgb(0xff8838) * power, radius * 0.5F, 0.7F);
}

void smoke(Stage& stage, Vec3 source, Vec3 drift, float radius, Vec3 colour, float thickness) {
    // From the first puff to the last the radius grows to 1.9 times and the thickness falls to a
    // fifth, so the smoke widens as it thins. The sway is zero at the source.
    for (int i = 0; i < 11; ++i) {
        const float t = i / 10.0F;
        stage.sprite({Sprite::Kind::Puff, source + drift * t + Vec3{std::sin(t * 7) * radius * 0.6F, 0, 0}, colour,
                      radius * (1 + t * 0.9F), thickness * (1 - t * 0.8F)});
    }
}

void sparkles(Stage& stage, Vec3 centre, Vec3 extent, int count, Vec3 colour) {
    Random random = stage.random(centre, 5);
    // The size of one pixel at that depth, so sparks are 1.5 to 3.6 pixels at whatever distance.
    // The centre may be in a moved frame, hence the conversion to world space first.
    const float pixel = stage.toWorld(centre).z / stage.camera.focal;
    for (int i = 0; i < count; ++i)
        stage.sprite({Sprite::Kind::Spark, centre + random.direction() * extent, colour, pixel * random(1.5F, 3.6F),
                      random(0.4F, 1)});
}

void garland(Stage& stage, Vec3 from, Vec3 to, float sag, float size) {
    Random random = stage.random(from);
    // Three quarters of the sag at the quarter points follows a parabola, close to how a cord
    // hangs.
    const Path cord{from, mix(from, to, 0.25F) - up * (sag * 0.75F), mix(from, to, 0.5F) - up * sag,
                    mix(from, to, 0.75F) - up * (sag * 0.75F), to};
    tube(stage, cord, size * 0.035F, size * 0.035F, twine);
    // Measured along the straight line: 5 long with a size of 0.2 gives 20 places. Ends too close
    // together give a bare cord.
    const int count = int(length(to - from) / size / 1.25F);
    for (int i = 0; i < count; ++i) {
        const Vec3 left = along(cord, (i + 0.1F) / count), right = along(cord, (i + 0.9F) / count),
                   middle = mix(left, right, 0.5F);
        if (stage.mood.festival <= 0) {
            const Vec3 tip = middle + (random.within(0.2F) - up * 1.15F) * size;
            sheet(stage, 1, 1, {Surface::Leaf, random.colour({0xc84838, 0xe8b848, 0x48889c, 0xe8dcc0, 0x6c9c48})},
                  [&](float u, float v) {
                      // Stopping at 0.98 leaves a very short edge at the tip, so the pennant does
                      // not shrink to a point.
                      return SheetPoint{mix(mix(left, right, u), tip, v * 0.98F), {0.5, 0, 0}};
                  });
        } else if (i % 2 == 0) {
            // Lanterns take every second place and lamps every fourth, so half of the lanterns
            // glow without lighting their surroundings.
            const Material shade = glow(0, 2.4F).coloured(random.colour({0xff5030, 0xffa038, 0xff7050}));
            blob(stage, middle - up * (size * 0.7F), Vec3{0.7, 0.62, 0.7} * size, shade, 0, 6);
            if (i % 4 == 0)
                stage.lamp(middle - up * size, shade.colour * size * 1.5F, size * 0.5F, 0.6F);
        }
    }
}

void chain(Stage& stage, Vec3 from, Vec3 to, float link) {
    // At least one link is made, however short the distance.
    const int count = std::max(1, int(length(to - from) / link));
    for (int i = 0; i < count; ++i)
        hoop(stage, mix(from, to, (i + 0.5F) / count), link * 0.5F, link * 0.13F, iron.withoutItems(),
             i % 2 ? towardsEye : cross(to - from, {0, 0.01, -1}));
}

} // namespace art::scenes
