/*
 * Fills a scene with layered morning mist and spins a dewy web in an upper corner. Each bank is
 * painted once, at low resolution, into an image tied to a depth. The veil then lays the banks
 * over each pixel from far to near, according to how far away the scene is there. The sun's side
 * is settled first, since it tints the banks and sends the web to the opposite corner.
 */
#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/seasons/Trimmings.hpp"
#include "art/scenes/sets/Moods.hpp"

namespace art::scenes {
namespace {

constexpr Vec3 shadedMist{0.66, 0.74, 1.05}, sunlitMist{1.55, 1.1, 0.85};

/// Scene pixels to one of a bank's.
constexpr int coarseness = 5;

// Colour in the sheet is already multiplied by its alpha, as the blending in mistBanks expects.
struct Bank {
    Image sheet;
    float depth;
};

/// Lies across the view, with a billowing top. `sun` is the sun's pixel column.
Bank bank(const Dresser& dresser, float depth, float sun) {
    const float distance = depth / dresser.subjectDepth();
    const float ground = dresser.model.camera.project({0, dresser.groundAt(depth), depth}).y;
    // Outdoors the scale is 210 pixels at the subject's depth and 510 at four times that.
    const float height = dresser.isRoom() ? 230 : 110 + 100 * distance;
    // Outdoors the cap of 0.8 is reached from about 1.14 times the subject's depth; the nearest
    // bank, at 0.64, gets about 0.45.
    const float density = std::min(0.8F, (dresser.isRoom() ? 0.6F : 0.7F) * distance);
    Image sheet(sceneWidth / coarseness, sceneHeight / coarseness);
    sheet.each([&](int x, int y, Pixel& pixel) {
        // The depth picks another slice of the noise, so that banks do not repeat each other. Rows
        // advance four times as fast as columns, which stretches the wisps sideways.
        const Vec3 field{x * 0.015F, y * 0.06F, depth * 3};
        const float wisps = fractal(field + swirl(field * 1.7F) * 0.5F);
        // Zero at the ground, 1 at the bank's height, negative below the ground.
        const float rise = (ground - y * coarseness) / height;
        // At the ground noise above 0.28 already shows, one height up it takes 0.48. This frays
        // the top, and the last factor ends the bank at twice its height.
        const float thickness = ramp(0.42F, 0.72F, wisps + 0.14F - 0.2F * std::abs(rise)) * ramp(2, 0.5F, rise);
        const float sunlit = ramp(1300, 0, std::abs(x * coarseness - sun)) * ramp(-0.4F, 1, rise);
        pixel = Pixel{mix(shadedMist, sunlitMist, sunlit), 1} * (thickness * density);
    });
    return {std::move(sheet), depth};
}

/// Banks from the furthest to the nearest. Where items may lie the mist stays thin, since they are painted over it.
Veil mistBanks(const Dresser& dresser, float sun) {
    constexpr float thickestInPlay = 0.4F;
    std::vector<Bank> banks;
    // The order matters: each bank is blended over those before it, so the nearest must come last.
    for (const float distance : {4.0F, 2.8F, 2.0F, 1.5F, 1.2F, 0.98F, 0.8F, 0.64F})
        banks.push_back(bank(dresser, dresser.subjectDepth() * distance, sun));
    // Copies what it needs, because the Dresser is gone by the time the veil is painted.
    return [banks, near = dresser.subjectDepth(), playDepth = dresser.model.air.playDepth](const Airbrush& brush,
                                                                                           float exposure) {
        brush.wash([&](Vec3 pixel, Vec3& light) {
            Pixel mist = Pixel{mix(shadedMist, sunlitMist, 0.45F), 1} * (0.26F * ramp(near, near * 2, pixel.z));
            for (const auto& [sheet, depth] : banks)
                if (const float shown = ramp(depth, depth * 1.14F, pixel.z); shown > 0)
                    mist = over(sample(sheet, pixel.x / coarseness, pixel.y / coarseness) * shown, mist);
            // Within the play depth an alpha a becomes a / (1 + 1.5a): 1 turns into 0.4 and 0.5
            // into about 0.29. The limit relaxes fully by 1.3 times that depth.
            const float excess = mist.alpha * (1 / thickestInPlay - 1) * ramp(playDepth * 1.3F, playDepth, pixel.z);
            mist = mist * (1 / (1 + excess));
            light = light * (1 - mist.alpha) + mist.colour / exposure;
        });
    };
}

/// A web in a top corner of the picture, beaded with dew, if there is something there to hold it.
void dewyWeb(Dresser& dresser, float side) {
    constexpr int spokes = 7;
    const Camera& camera = dresser.model.camera;
    // Without a solid surface near the picture's edge within the play depth, the web would hang in
    // the air.
    if (!dresser.solids().blocked(camera.eye(), camera.ray(side, 200), dresser.model.air.playDepth))
        return;
    // The second point reaches 40 percent of the way to column 600, so the chosen depth clears
    // what lies behind the web and not just the corner.
    const Vec3 corner = dresser.inFront({{side, -10, 0}, {blend(side, 600, 0.4F), 200, 0}}).front();
    const float pixel = dresser.pixelAt(corner);
    const Material silk = Material{Surface::Leaf, rgb(0xe8e4f0)}.glowing(0.9F);
    const auto onSpoke = [&](float spoke, float out) {
        // Seven spokes divide the quarter circle into steps of 15 degrees, mirrored so that they
        // open towards the middle.
        const float angle = spoke / (spokes - 1) * pi / 2;
        return corner + Vec3{std::cos(angle) * (side > 600 ? -1 : 1), -std::sin(angle), 0} * (out * pixel);
    };
    for (int spoke = 0; spoke < spokes; ++spoke) {
        tube(dresser.stage, {corner, onSpoke(spoke, 275)}, 0.7F * pixel, 0.7F * pixel, silk);
        // Spoke 0 has no neighbour before it, so strands start at spoke 1.
        for (float out = 60; out < 280 && spoke > 0; out += 30) {
            // The middle point lies at 0.94 of the distance, further in than a straight strand's
            // 0.99, so each strand curves towards the corner.
            const Path strand{onSpoke(spoke - 1, out), onSpoke(spoke - 0.5F, out * 0.94F), onSpoke(spoke, out)};
            tube(dresser.stage, strand, 0.75F * pixel, 0.75F * pixel, silk);
            thread(dresser, strand, 15, [&](Vec3 at, float, Random& random) {
                blob(dresser.stage, at, pixel * random(1, 2.8F), silk.glowing(1.8F), 0, 3);
            });
        }
    }
}

void dress(Model& model) {
    Dresser dresser(model);
    // The sun's column is simply the picture's edge on its side, and the web takes the other edge.
    const float sun = model.air.sunDirection.x > 0 ? sceneWidth : 0;
    dewyWeb(dresser, sceneWidth - sun);
    model.veils.push_back(mistBanks(dresser, sun));
    model.air.shafts = std::min(model.air.shafts, 1.0F);
    sunRays(dresser, sunlitMist * 0.12F);
}

} // namespace

Season seasons::mist() {
    Mood mood = moods::mist();
    mood.sun = {2.3, 1.45, 1.05};
    mood.skyLight = {0.4, 0.44, 0.66};
    mood.roomLight = {0.24, 0.28, 0.44};
    mood.zenith = {0.5, 0.56, 0.95};
    mood.horizon = {1.6, 1.05, 0.9};
    mood.fog = {0.32, 0.36, 0.54};
    mood.lamps = 0.9F;
    mood.fogDensity = 1.6F;
    mood.shafts = 0.8F;
    mood.driftAmount = 0;
    mood.brightness = 1.08F;
    mood.saturation = 1;
    return {"Mist", mood, dress};
}

} // namespace art::scenes
