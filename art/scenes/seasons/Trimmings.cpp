/*
 * Holds the trimmings that the seasons share: ornaments strung along paths, boughs, a jug of
 * twigs, strewn leaves, lights and sunbeams. Most sizes are given in picture pixels and turned
 * into metres by `pixelAt`, so a trimming looks equally large in a small room and a wide
 * landscape. `thread` is the base of much of it: it walks a path and calls an ornament, which may
 * itself thread a smaller path, as `bough` does for its twigs. Light effects go into the model's
 * veils.
 */
#include "art/scenes/seasons/Trimmings.hpp"

namespace art::scenes {
namespace {

constexpr Material twigBark = Material{Surface::Plain, rgb(0x4c3428)}.withoutItems();

void bough(Dresser& dresser, const Path& path, const Ornament& sprig) {
    const float pixel = dresser.pixelAt(path.front());
    tube(dresser.stage, path, 11 * pixel, 2.5F * pixel, twigBark, 0.15F);
    thread(dresser, path, 17, sprig);
    const Vec3 heading = unit(path.back() - path.front());
    float hand = 1;
    thread(dresser, path, 42, [&](Vec3 at, float, Random& random) {
        // Twigs leave the bough on alternate sides, which relies on `thread` calling in order
        // along the path.
        hand = -hand;
        // One unit of `run` is a pixel, so `reach` is a length of 50 to 115 pixels.
        const Vec3 run = unit(heading * 0.8F + cross(heading, towardsEye) * hand + random.within(0.35F)) * pixel;
        const float reach = random(50, 115);
        const Path twig{at, at + run * (reach / 2) + up * (7 * pixel), at + run * reach};
        tube(dresser.stage, twig, 3.5F * pixel, 1.5F * pixel, twigBark);
        thread(dresser, twig, 17, sprig);
    });
}

} // namespace

void thread(Dresser& dresser, const Path& path, float spacing, const Ornament& ornament) {
    const float pixel = dresser.pixelAt(along(path, 0.5F));
    // Measured straight from end to end, so ornaments on a sagging path sit a little wider than
    // `spacing`. Ends 340 pixels apart at a spacing of 17 give 20; a path shorter than the spacing
    // still gets one.
    const int count = std::max(1, int(length(path.back() - path.front()) / pixel / spacing));
    Random random(seedAt(path.back() + spacing));
    // The half step keeps ornaments off the ends: four fall at 0.125, 0.375, 0.625 and 0.875.
    for (int i = 0; i < count; ++i)
        ornament(along(path, (i + 0.5F) / count), pixel, random);
}

void cord(Dresser& dresser, const Path& path) {
    const float radius = 1.3F * dresser.pixelAt(path.front());
    tube(dresser.stage, path, radius, radius, twigBark);
}

std::vector<Path> festoons(const Dresser& dresser) {
    return {dresser.swag({-40, 130, 0}, {380, -5, 0}, 95), dresser.swag({360, -5, 0}, {840, -5, 0}, 105),
            dresser.swag({820, -5, 0}, {1240, 130, 0}, 95)};
}

void cornerBoughs(Dresser& dresser, const Ornament& sprig) {
    Random random = dresser.stage.random(dresser.subjectDepth());
    // Drawn once for all three boughs, so that the heavier corner, with two of them, changes sides
    // as a whole.
    const bool mirrored = random.chance(0.5F);
    for (Path pixels :
         {Path{{-40, 130, 0}, {130, 75, 0}, {300, 85, 0}, {470, 45, 0}},
          Path{{-40, 120, 0}, {50, 190, 0}, {95, 310, 0}}, Path{{1240, 10, 0}, {1100, 70, 0}, {930, 60, 0}}}) {
        for (Vec3& pixel : pixels) {
            pixel += random.within(22);
            pixel.x = mirrored ? sceneWidth - pixel.x : pixel.x;
        }
        bough(dresser, dresser.inFront(pixels), sprig);
    }
}

void jugOfTwigs(Dresser& dresser, const Material& jug, const Ornament& sprig) {
    Stage& stage = dresser.stage;
    stage.shows("Vase");
    lathe(stage, {}, 1, {{0, 0}, {0.45, 0.02}, {0.72, 0.7}, {0.35, 1.4}, {0.45, 1.65}, {0.3, 1.6}}, jug.withoutItems());
    Random random = stage.random({});
    for (int i = 0; i < 9; ++i) {
        const Vec3 tip = around(i * 2.4F) * (0.5F + i * 0.12F) + up * (4.2F - i * 0.17F);
        const Path twig{up * 1.4F, tip * Vec3{0.35, 0.7, 0.35}, tip};
        tube(stage, twig, 0.04F, 0.02F, twigBark);
        // The sprigs run from 0.4 of the twig to its very tip. Their pixel size is fixed, as the
        // jug is built in its own units and not in those of the picture.
        for (int j = 0; j < 5; ++j)
            sprig(along(twig, 0.4F + j * 0.15F), 0.016F, random);
    }
}

void strew(Dresser& dresser, int count, const Ornament& fallen) {
    const float depth = dresser.subjectDepth();
    dresser.scatter(count, {}, [&](const Hit& hit, Random& random) {
        const Vec3 at = hit.position;
        // The chance runs from 0.1 between drifts to more than 1 inside them, where everything
        // lands. Dividing by the depth makes drifts grow with the place.
        const float drift = ramp(0.4F, 0.62F, fractal(at * (9 / depth))) + 0.1F;
        const bool swept = hit.material.surface == Surface::Water || (dresser.isRoom() && at.y > 0.3F);
        // The size is taken at a depth moved 60% towards the subject's. With the subject at 10, a
        // leaf at 5 is sized as if at 8 and one at 20 as if at 14, so near ones do not loom and
        // far ones do not vanish.
        if (hit.normal.y > 0.6F && at.z < depth * 2.5F && random.chance(swept ? drift * 0.14F : drift))
            fallen(at + up * (dresser.pixelAt(at) * random(2, 5)), dresser.pixelAt(mix(at, depth, 0.6F)), random);
    });
}

void fairyLight(Dresser& dresser, Vec3 at, float pixel, Vec3 colour) {
    blob(dresser.stage, at, 4 * pixel, glow(0, 4).coloured(colour), 0, 3);
    dresser.stage.sprite({Sprite::Kind::Spark, at + towardsEye * (14 * pixel), colour, 9 * pixel, 1.3F});
}

void sunRays(Dresser& dresser, Vec3 colour) {
    Model& model = dresser.model;
    if (!dresser.isRoom())
        model.veils.push_back(
            rays({model.air.sunDirection.x > 0 ? 1350 : -150, -200, 0}, colour, dresser.subjectDepth()));
    else if (const Vec3 window = dresser.widestSky(); window.z > 0)
        model.veils.push_back(rays(window, colour * 0.3F, dresser.subjectDepth()));
}

void bringSunRound(Dresser& dresser) {
    Air& air = dresser.model.air;
    if (!dresser.isRoom() && air.enclosure < 0.5F && air.sunDirection.z > 0) {
        // The sun keeps its left or right side but comes round to the viewer's. The new direction
        // is very nearly of unit length.
        air.sunDirection = {air.sunDirection.x > 0 ? 0.55 : -0.55, 0.7, -0.45};
        air.shafts = 0;
    }
}

Veil rays(Vec3 source, Vec3 colour, float nearest) {
    // Captures by value, because the veil runs long after this function has returned.
    return [=](const Airbrush& brush, float exposure) {
        brush.wash([&](Vec3 pixel, Vec3& light) {
            const Vec3 way = (pixel - source) * Vec3{1, 1, 0};
            // The added 1 prevents a division by zero at the source itself. Light falls to a
            // quarter about 950 pixels out and to nothing at 1900.
            const float distance = length(way) + 1, fade = square(ramp(1900, 0, distance));
            // Scaling by the distance leaves only the direction to vary the noise, so each streak
            // runs straight out from the source.
            const float streak = 0.25F + ramp(0.4F, 0.85F, noise(way * (13 / distance) + 7));
            light += colour * (fade * streak * ramp(nearest * 0.5F, nearest * 1.3F, pixel.z) / exposure);
        });
    };
}

} // namespace art::scenes
