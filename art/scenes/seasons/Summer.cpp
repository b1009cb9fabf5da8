/*
 * Gives a place high summer: sunflowers, swifts and sunbeams everywhere, with flower chains in
 * rooms and poppies on open meadows. `dress` builds the solid trimmings inside `brightened`, then
 * adds the swifts and rays as veils, which are stored in the model as functions that paint over
 * the picture. isMeadow decides both where poppies may grow and whether sunflowers need a jug.
 */
#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/seasons/Trimmings.hpp"
#include "art/scenes/sets/Moods.hpp"

namespace art::scenes {
namespace {

void sunflowerHead(Stage& stage, Vec3 centre, float radius, Random& random) {
    // `local` is never read, but has to live to the end of the function: petals and disc are
    // placed around the origin, in units of the radius.
    const auto local = stage.move(centre, {random(-0.6F, 0.6F), 0, random(0, 0.5F)}, radius);
    for (int i = 0; i < 30; ++i) {
        // Fifteen petals make a turn, so 30 make two rings. The extra 0.014 per step adds up to
        // 0.21 after one turn, half the gap between petals, so the second ring shows through the
        // first. The falling z keeps the rings out of one plane.
        const Vec3 out{std::cos(i * pi / 7.5F + i * 0.014F), std::sin(i * pi / 7.5F + i * 0.014F), -0.005F * i};
        leaf(stage, out * 0.33F, out, towardsEye, 0.7F, 0.19F, gradient({0xf8a010, 0xffd828}, random()));
    }
    blob(stage, towardsEye * 0.06F, {0.4, 0.4, 0.14}, Material{Surface::Cloth, rgb(0x603414)}.withoutItems());
}

bool isMeadow(const Hit& hit) {
    return hit.material.surface == Surface::Soil && hit.material.moss > 0.3F;
}

/// They grow where there is a meadow under them, and elsewhere stand in a jug.
void sunflowers(Dresser& dresser, Random& random) {
    Stage& stage = dresser.stage;
    // The ray starts one unit above the foot of the bunch. Finding nothing below counts as no
    // meadow, so the jug is used.
    const auto ground = dresser.solids().cast(stage.toWorld(up), -up);
    const bool inJug = !ground || !isMeadow(*ground);
    if (inJug)
        lathe(stage, {}, 1, {{0, 0}, {0.5, 0.02}, {0.68, 0.7}, {0.45, 1.4}, {0.55, 1.6}, {0.4, 1.55}},
              china.coloured(rgb(0x3870c0)).withoutItems());
    for (int i = 0; i < 5; ++i) {
        // The heads wind outwards as they get lower, from 4.3 high and 0.4 out to 2.5 high and
        // 1.04 out, so the front ones do not hide the tall ones.
        const Vec3 head = around(i * 2.4F) * (0.4F + 0.16F * i) + up * (4.3F - 0.45F * i);
        const Path stem{head * Vec3{0.2, 0, 0.2}, head * Vec3{0.4, 0.6, 0.4}, head - towardsEye * 0.1F};
        tube(stage, stem, 0.055F, 0.04F, {Surface::Leaf, rgb(0x588c2c)});
        // In a jug the leaves begin at 0.54 of the stem instead of 0.15, as the jug hides the
        // lower part.
        for (int j = inJug ? 3 : 0; j < 5; ++j)
            leaf(stage, along(stem, 0.15F + j * 0.13F), around(random.angle()), up + towardsEye, 0.85F, 0.34F,
                 rgb(0x488428));
        sunflowerHead(stage, head, 0.62F, random);
    }
}

void flowerChains(Dresser& dresser) {
    Stage& stage = dresser.stage;
    for (const Path& swag : festoons(dresser)) {
        thread(dresser, swag, 12, [&](Vec3 at, float pixel, Random& random) {
            bush(stage, at, 12 * pixel, 7, 27 * pixel, rgb(0x58982c));
            const Vec3 colour = random.colour({0xfff8e8, 0xf03820, 0x5880f0});
            bloom(stage, at + Vec3{0, random(-22, 22), -26} * pixel, towardsEye, 13 * pixel, colour);
        });
        thread(dresser, swag, 130, [&](Vec3 at, float pixel, Random& random) {
            sunflowerHead(stage, at + towardsEye * (48 * pixel), 36 * pixel, random);
        });
    }
}

void poppies(Dresser& dresser) {
    const float size = dresser.subjectDepth() * 0.032F;
    dresser.scatter(900, {}, [&](const Hit& hit, Random& random) {
        // The noise gathers the poppies into patches instead of an even sprinkling.
        if (isMeadow(hit) && hit.position.z < dresser.subjectDepth() * 3 && noise(hit.position * 0.8F) > 0.52F)
            flowers(dresser.stage, hit.position, size, random.colour({0xf02c18, 0xf02c18, 0xf84820, 0x5078f0}),
                    Flower::Daisy);
    });
}

/// Swifts, far off wherever the sky shows.
void swifts(const Airbrush& brush, float exposure) {
    // Dividing by the exposure cancels it, so the birds are equally dark in bright and dim
    // pictures.
    const Pixel dark{Vec3{0.02, 0.03, 0.07} / exposure, 1};
    Random random(9);
    for (int i = 0; i < 22; ++i) {
        const Vec3 at{random(0, sceneWidth), random(0, 520), 500};
        const float span = random(5, 10), bank = random(-0.5F, 0.5F);
        // The wings lean 1.1 radians to either side of the bank, which makes a shallow V.
        for (const float wing : {bank - 1.1F, bank + 1.1F})
            brush.fleck(at + Vec3{std::sin(wing), -std::cos(wing), 0} * (span * 0.8F), span, 4.5F, wing, dark);
    }
}

void dress(Model& model) {
    Dresser dresser(model);
    Stage& stage = dresser.stage;
    dresser.brightened(0.16F, [&] {
        stage.shows("Sunflower");
        stage.shows("Vase");
        dresser.stand(dresser.isRoom() ? 2 : 3, 42, 3, [&](Random& random) { sunflowers(dresser, random); });
        if (dresser.isRoom())
            flowerChains(dresser);
        else
            poppies(dresser);
    });
    model.veils.push_back(swifts);
    // This picks its side from the sign of the sun's x, which bringSunRound keeps, so rays and
    // sunlight agree.
    sunRays(dresser, {0.2, 0.16, 0.06});
    bringSunRound(dresser);
}

} // namespace

Season seasons::summer() {
    Mood mood = moods::summer();
    mood.sun = {6, 5, 3.1};
    mood.sunHeight = 1.35F;
    mood.roomLight = {0.42, 0.39, 0.3};
    mood.lamps = 0.45F;
    mood.grassLight = rgb(0xc4c044);
    mood.brightness = 1.18F;
    return {"Summer", mood, dress};
}

} // namespace art::scenes
