/*
 * Makes a scene rainy with an umbrella, splashes, streaks in the distance and, in rooms, basins
 * under leaks and wet windows. Props go through Dresser, which finds them free ground; the weather
 * itself is painted by veils. Each veil is a closure that holds copies of what was measured, as it
 * runs after the Dresser has gone. Whether the place is a room decides the umbrella's size, the
 * strength of the chill and the indoor extras.
 */
#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/seasons/Trimmings.hpp"
#include "art/scenes/sets/Moods.hpp"

namespace art::scenes {
namespace {

constexpr Vec3 rainGrey{0.72, 1.03, 1.25};

/// Rings on water, and little crowns where drops strike anything else.
Veil splashes(Dresser& dresser) {
    std::vector<Hit> struck;
    // Keeps surfaces that face upwards under the open sky, no further than twice the subject's
    // depth.
    dresser.scatter(520, {}, [&](const Hit& hit, Random&) {
        if (hit.normal.y > 0.7F && !dresser.model.isIndoors(hit.position) &&
            hit.position.z < dresser.subjectDepth() * 2)
            struck.push_back(hit);
    });
    return [struck, camera = dresser.model.camera, depth = dresser.subjectDepth()](const Airbrush& brush,
                                                                                   float exposure) {
        const Pixel spray{rainGrey * (0.55F / exposure), 1};
        // A fixed seed gives every run of the veil the same splashes.
        Random random(3);
        for (const Hit& hit : struck) {
            // Brought 4 percent nearer than the surface, so that the surface does not cover its
            // own splash.
            const Vec3 at = camera.project(hit.position) * Vec3{1, 1, 0.96};
            const float size = random(0.5F, 1.2F) * depth / at.z;
            // The further below the horizon, the more steeply the eye looks down on the ground and
            // the rounder a ring appears. The limits keep it from becoming a line or a full
            // circle.
            const float slant = std::clamp((at.y - camera.horizon) / camera.focal, 0.15F, 0.6F);
            const auto rings = [&](Vec3 point) {
                const float out = length(point);
                // Two rings, at 0.85 and 0.45 of the radius, each fading out within 0.11.
                return spray *
                       (0.3F * ramp(0.11F, 0, std::abs(out - 0.85F)) + 0.4F * ramp(0.11F, 0, std::abs(out - 0.45F)));
            };
            // Water gets wide rings. Nearly level ground gets smaller ones about a third of the
            // time, and whatever remains gets three flecks leaning apart.
            if (hit.material.surface == Surface::Water)
                brush.spray(at, Vec3{1, slant, 0} * (size * 24), rings);
            else if (hit.normal.y > 0.97F && random.chance(0.35F))
                brush.spray(at, Vec3{1, slant, 0} * (size * 13), rings);
            else
                for (const float lean : {-0.7F, 0.1F, 0.7F})
                    brush.fleck(at + Vec3{lean * 6, -5, 0} * size, size * 4, 4, lean, spray * 0.4F);
        }
    };
}

/// Dims the view from the windows, where drops cling and run down.
Veil wetPanes(float roomDepth) {
    return [=](const Airbrush& brush, float exposure) {
        const Pixel shine{rainGrey * (1.2F / exposure), 1}, shade{rainGrey * (0.05F / exposure), 1};
        // Touches just what lies beyond the room's depth. Bright light is dimmed most: an exposed
        // luma of 1 is divided by 1.8, while black stays as it is.
        brush.wash([&](Vec3 pixel, Vec3& light) {
            if (pixel.z > roomDepth)
                light *= Vec3{0.85, 1, 1.15} / (1 + luma(light) * exposure * 0.8F);
        });
        Random random(5);
        for (int i = 0; i < 7000; ++i) {
            const Vec3 at{random(0, sceneWidth), random(0, sceneHeight), roomDepth};
            // Every sixth drop also leaves a trail of 12 to 45 pixels above it.
            const float size = random(1.6F, 3.8F), run = i % 6 == 0 ? random(12, 45) : 0;
            if (run > 0)
                brush.fleck(at - up * run, run, run / 1.4F, 0, shine * 0.35F);
            // The dark fleck sits a pixel above the drop and the bright one half a pixel below,
            // which makes it look round.
            brush.fleck(at - up, size * 1.3F, 1.1F, 0, shade * 0.5F);
            brush.fleck(at + up * 0.5F, size * 0.8F, 1.1F, 0, shine * 0.8F);
        }
    };
}

/// Cools all but the lamplight, and draws curtains of rain across the distance.
Veil downpour(float depth, float chill) {
    return [=](const Airbrush& brush, float exposure) {
        brush.wash([&](Vec3 pixel, Vec3& light) {
            // Red minus blue tells lamplight from daylight; from 0.6 up a pixel keeps its colour.
            const float lamplit = ramp(0.1F, 0.6F, (light.x - light.z) * exposure);
            light = mix(light, rainGrey * luma(light), chill * (1 - lamplit));
            // The noise changes far faster across than down, which draws it out into streaks. They
            // shift 16 pixels sideways for every 100 down.
            const float streak = noise({(pixel.x + pixel.y * 0.16F) * 0.3F, pixel.y * 0.008F, 0});
            // Squaring thins the streaks. They begin at the given depth and reach full strength at
            // 2.2 times it, so the foreground stays clear.
            light =
                mix(light, rainGrey * (0.36F / exposure), 0.4F * square(streak) * ramp(depth, depth * 2.2F, pixel.z));
        });
    };
}

void openUmbrella(Stage& stage, Random& random) {
    stage.shows("Umbrella");
    const Material silk = Material{Surface::Glaze, random.colour({0xe03830, 0xf8c030, 0x30a0b0})}.withoutItems();
    const auto local = stage.move(up * 0.62F, {random(-0.5F, 0.5F), random.chance(0.5F) ? 0.65F : -0.65F});
    for (int panel = 0; panel < 8; ++panel)
        sheet(stage, 4, 6, panel % 2 ? silk : silk.coloured(rgb(0xf0e8d8)), [&](float u, float v) {
            // Mixing the directions of two neighbouring ribs keeps the cloth flat between them;
            // eight panels of 45 degrees close the circle.
            const Vec3 rim = mix(around(panel * pi / 4), around((panel + 1) * pi / 4), u);
            // The cloth reaches down to an angle of 1.25 at the ribs but 1.13 between them, which
            // gives a scalloped hem.
            const float down = v * (1.25F - 0.12F * std::sin(u * pi));
            return SheetPoint{rim * std::sin(down) + up * (0.7F * std::cos(down) - 0.22F)};
        });
    // The canopy's top is at 0.48, so the shaft sticks out by 0.18.
    tube(stage, {up * 0.66F, up * -0.7F}, 0.025F, 0.025F, darkWood.withoutItems());
    tube(stage, {up * -0.7F, {0.08, -0.84, 0}, {0.2, -0.8, 0}, {0.21, -0.68, 0}}, 0.035F, 0.035F, oak.withoutItems());
}

/// A basin under a leak in the roof.
void drippingBasin(Stage& stage) {
    // The profile runs from the centre of the base up the outside, over the lip and back down
    // inside, so the wall has thickness.
    lathe(stage, {}, 1, {{0, 0}, {0.7, 0}, {0.95, 0.55}, {1.05, 0.6}, {0.9, 0.58}, {0.8, 0.4}}, copper.withoutItems());
    cylinder(stage, {}, 0.72F, 0.46F, Material{Surface::Glaze, rgb(0x5890a8)}.glowing(0.15F).withoutItems());
    const Material drop = glow(0xa8d0e8, 0.7F);
    // The rings lie 0.01 above the water's surface at 0.46, or they would sink into it.
    for (const float radius : {0.2F, 0.45F})
        hoop(stage, up * 0.47F, radius, 0.018F, drop);
    // Heights grow with the square of i, 0.9, 1.8, 3.3, 5.4 and 8.1, so the gaps widen downwards
    // in time as for falling drops, and higher drops are longer.
    for (int i = 1; i < 6; ++i)
        blob(stage, up * (0.6F + 0.3F * i * i), {0.055, 0.09F + 0.015F * i, 0.055}, drop, 0, 4);
}

void dress(Model& model) {
    Dresser dresser(model);
    const float size = dresser.isRoom() ? 110 : 80;
    // Indoors a level spot at 0.3 or higher is taken for furniture, which an umbrella this large
    // should not stand on.
    const auto isNoTable = [&](const Hit& hit) { return !dresser.isRoom() || hit.position.y < 0.3F; };
    // The umbrella has to be built inside this call, because the glow goes to materials added
    // while it runs.
    dresser.brightened(0.07F, [&] {
        dresser.stand(
            1, size, 1.2F, [&](Random& random) { openUmbrella(dresser.stage, random); }, isNoTable);
    });
    // Starts no nearer than the room's depth, so that no rain falls between the walls.
    model.veils.push_back(
        downpour(std::max(dresser.subjectDepth(), model.air.roomDepth), dresser.isRoom() ? 0.36F : 0.12F));
    model.veils.push_back(splashes(dresser));
    if (dresser.isRoom()) {
        dresser.stand(3, 40, 1.5F, [&](Random&) { drippingBasin(dresser.stage); });
        // Changes the mood of this one model, on top of what the season set, since the panes let
        // less light in.
        model.mood.sun *= 0.5F;
        model.mood.brightness = 0.96F;
        model.veils.push_back(wetPanes(model.air.roomDepth));
    }
}

} // namespace

Season seasons::rain() {
    // The assignments below override the set's own mood; dress may still adjust the result for a
    // room.
    Mood mood = moods::rain();
    mood.sun = {1.15, 1.15, 1};
    mood.skyLight = {0.36, 0.52, 0.66};
    mood.zenith = {0.11, 0.22, 0.38};
    mood.horizon = {0.66, 0.76, 0.7};
    mood.sunlitFog = {0.95, 0.95, 0.7};
    mood.fogDensity = 1.25F;
    mood.roomLight = {0.12, 0.22, 0.34};
    mood.lamps = 1.3F;
    mood.clouds = 1.1F;
    mood.puddles = 1;
    mood.driftAmount = 0.72F;
    mood.brightness = 1.03F;
    mood.saturation = 1.1F;
    return {"Rain", mood, dress};
}

} // namespace art::scenes
