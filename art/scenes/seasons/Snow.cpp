/*
 * Dresses a place for winter, in one way for rooms and another for the open air. `dress` works on
 * the model through one Dresser: a room gets fir garlands and a trimmed tree, an open place a
 * blanket of snow and a snowman. Frost and the turning of the sun are asked for in both cases,
 * since those helpers leave indoor foliage and rooms as they are.
 */
#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/seasons/SnowBlanket.hpp"
#include "art/scenes/seasons/Trimmings.hpp"
#include "art/scenes/sets/Moods.hpp"

namespace art::scenes {
namespace {

constexpr Vec3 warmWhite = rgb(0xffc878);

void firSprig(Stage& stage, Vec3 at, float pixel, Random& random) {
    for (int i = 0; i < 16; ++i) {
        const Vec3 out = random.direction(), colour = gradient({0x1c4c30, 0x3c8048, 0x80ac78}, square(random()));
        leaf(stage, at + out * (6 * pixel), out, towardsEye, pixel * random(18, 34), 0.09F, colour);
    }
}

void bauble(Stage& stage, Vec3 at, float radius, Random& random) {
    const Vec3 colour = random.colour({0xe02428, 0xe02428, 0xf0b840});
    blob(stage, at, radius, Material{Surface::Glaze, colour}.glowing(0.12F).withoutItems());
}

void firGarlands(Dresser& dresser) {
    Stage& stage = dresser.stage;
    for (const Path& swag : festoons(dresser)) {
        // All three threads follow one swag, but their spacing is part of the seed, so needles,
        // baubles and lights vary independently. Offsets are in picture pixels, scaled by `pixel`:
        // a bauble hangs 30 to 85 pixels down and 24 towards the eye.
        thread(dresser, swag, 4, [&](Vec3 at, float pixel, Random& random) { firSprig(stage, at, pixel, random); });
        thread(dresser, swag, 75, [&](Vec3 at, float pixel, Random& random) {
            const Vec3 end = at + Vec3{0, -random(30, 85), -24} * pixel;
            cord(dresser, {at, end});
            bauble(stage, end, 13 * pixel, random);
        });
        thread(dresser, swag, 36, [&](Vec3 at, float pixel, Random& random) {
            fairyLight(dresser, at + Vec3{0, random(-18, 18), -30} * pixel, pixel, warmWhite);
        });
        dresser.lamp(along(swag, 0.5F) * Vec3{1, 1, 0.9}, warmWhite * 0.5F, 0);
    }
}

void trimmedFir(Dresser& dresser, Random& random) {
    constexpr float height = 3.8F;
    Stage& stage = dresser.stage;
    lathe(stage, {}, 1, {{0, 0}, {0.36, 0}, {0.46, 0.6}, {0, 0.6}}, paintedWood(0xb02824).withoutItems());
    const auto onTree = [](float rise, float angle, float out) {
        return around(angle) * (out * (1.02F - rise)) + up * blend(0.8F, height, rise);
    };
    // The square root spreads the sprigs evenly over a cone that narrows upwards: i = 65 gives a
    // rise of 0.5, so only a quarter of them fill the upper half. The remainder of i by 3 puts
    // them 0.5, 0.7 or 0.9 out, which gives the tree depth.
    for (int i = 0; i < 260; ++i)
        firSprig(stage, onTree(1 - std::sqrt(i / 260.0F), i * 2.4F, 0.5F + 0.4F * (i % 3) / 2), 0.011F, random);
    // At 1.25 out, these hang beyond the points where the sprigs are rooted. Step 0 would land on
    // the tip, which has its own larger light.
    for (int i = 1; i < 46; ++i)
        if (const Vec3 at = onTree(1 - std::sqrt(i / 46.0F), i * 2.4F, 1.25F); i % 2)
            bauble(stage, at, 0.11F, random);
        else
            fairyLight(dresser, at, 0.011F, warmWhite);
    fairyLight(dresser, up * (height + 0.3F), 0.03F, warmWhite);
    dresser.lamp({0, 1.8, -1.8}, warmWhite * 0.6F, 0);
}

void snowman(Stage& stage) {
    stage.shows("Snowman");
    const Material coal = Material{Surface::Plain, rgb(0x24202c)}.withoutItems(), wool = cloth(0xd02c28).withoutItems();
    // The balls overlap so that no gap shows: the lowest sinks 0.2 into the ground and reaches
    // 0.43 into the next.
    for (const auto& [level, radius] : {std::pair{0.75F, 0.95F}, {1.95F, 0.68F}, {2.85F, 0.48F}})
        blob(stage, up * level, radius, freshSnow.glowing(0.08F).withoutItems(), 0.1F, 12);
    for (const Vec3 at : {Vec3{-0.17, 3, -0.43}, {0.17, 3, -0.43}, {0, 2.1, -0.68}, {0, 1.8, -0.68}})
        blob(stage, at, 0.065F, coal, 0, 4);
    tube(stage, {{0, 2.85, -0.4}, {0.25, 2.8, -0.95}}, 0.09F, 0.01F, wool.coloured(rgb(0xf08020)));
    hoop(stage, up * 2.48F, 0.44F, 0.12F, wool);
    tube(stage, {{-0.3, 2.45, -0.4}, {-0.42, 2.1, -0.62}, {-0.4, 1.6, -0.66}}, 0.11F, 0.13F, wool);
    lathe(stage, up * 3.15F, 1, {{0.42, 0}, {0.36, 0.25}, {0.08, 0.55}, {0.14, 0.7}, {0, 0.8}}, wool);
    for (const float hand : {-1, 1})
        tube(stage, {{hand * 0.6F, 2.1, 0}, {hand * 1.1F, 2.3, 0}, {hand * 1.4F, 2.8, 0}}, 0.05F, 0.025F, coal);
}

/// What stays green is dulled by frost.
void winterFoliage(Dresser& dresser) {
    const Model& model = dresser.model;
    dresser.recolourFoliage([&](Vec3 at, Material& foliage) {
        Vec3& colour = foliage.colour;
        // Keeping 65% of the old colour lets different greens stay different under the frost.
        if (!model.isIndoors(at) && isGreen(colour))
            colour = mix(colour, luma(colour) * Vec3{0.85, 1.05, 1.15}, 0.35F);
    });
}

void dress(Model& model) {
    Dresser dresser(model);
    winterFoliage(dresser);
    bringSunRound(dresser);
    if (dresser.isRoom()) {
        dresser.brightened(0.1F, [&] { firGarlands(dresser); });
        dresser.stand(2, 58, 3.6F, [&](Random& random) { trimmedFir(dresser, random); });
        // Rooms do not keep the 1.25 that snow() sets.
        model.mood.brightness = 1;
    } else {
        // The blanket comes from rays cast down from the sky, and is laid before the snowman
        // stands there to catch them.
        laySnow(dresser);
        dresser.stand(1, 48, 3.5F, [&](Random&) { snowman(dresser.stage); });
    }
}

} // namespace

Season seasons::snow() {
    Mood mood = moods::snow();
    mood.sun = {2.7, 2, 1.35};
    mood.skyLight = {0.28, 0.42, 0.76};
    mood.roomLight = {0.13, 0.18, 0.3};
    mood.lamps = 1.8F;
    mood.driftAmount = 1.7F;
    mood.brightness = 1.25F;
    return {"Snow", mood, dress};
}

} // namespace art::scenes
