#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/seasons/Trimmings.hpp"
#include "art/scenes/sets/Moods.hpp"

namespace art::scenes {
namespace {

constexpr Vec3 shadedMist{0.62, 0.66, 0.92}, sunlitMist{1.55, 1.1, 0.85};

/// Where the mist lies: sheets across the view, from `nearest` onwards, each reaching higher above `level`.
struct Banks {
    Camera camera;
    float nearest, level, height, density;
    /// The pixel column of the sun.
    float sun;

    Image sheetAt(float depth) const {
        constexpr int coarseness = 6;
        const float distance = depth / nearest;
        Image sheet(sceneWidth / coarseness, sceneHeight / coarseness);
        sheet.each([&](int x, int y, Pixel& pixel) {
            const Vec3 at = camera.at(x * coarseness, y * coarseness, depth);
            const Vec3 field{x * 0.016F, y * 0.075F, depth * 3};
            const float wisps = fractal(field + swirl(field * 1.7F) * 0.45F);
            const float top = height * distance * (0.2F + 1.6F * wisps);
            const float thickness = ramp(top, top * 0.1F, at.y - level) * ramp(0.3F, 0.7F, wisps);
            const Vec3 colour =
                mix(shadedMist, sunlitMist, ramp(1200, 0, std::abs(x * coarseness - sun)) * ramp(0.8F, 2.5F, distance));
            pixel = Pixel{colour, 1} * (thickness * std::min(0.7F, density * distance * distance));
        });
        return sheet;
    }

    void operator()(const Airbrush& brush, float exposure) const {
        for (int i = 9; i >= 0; --i) {
            const float depth = nearest * std::pow(1.22F, float(i));
            const Image sheet = sheetAt(depth);
            const float scale = float(sheet.width) / sceneWidth;
            brush.wash([&](Vec3 pixel, Vec3& light) {
                if (pixel.z > depth) {
                    const Pixel mist =
                        sample(sheet, pixel.x * scale, pixel.y * scale) * ramp(depth, depth * 1.2F, pixel.z);
                    light = light * (1 - mist.alpha) + mist.colour / exposure;
                }
            });
        }
    }
};

/// A web in a top corner of the picture, beaded with dew.
void dewyWeb(Dresser& dresser, float side) {
    constexpr int spokes = 7;
    const Vec3 corner = dresser.inFront({{side, -10, 0}, {blend(side, 600, 0.4F), 200, 0}}).front();
    const float pixel = dresser.pixelAt(corner);
    const Material silk = glow(0xe8e4f0, 0.5F);
    const auto onSpoke = [&](float spoke, float out) {
        const float angle = spoke / (spokes - 1) * pi / 2;
        return corner + Vec3{std::cos(angle) * (side > 600 ? -1 : 1), -std::sin(angle), 0} * (out * pixel);
    };
    for (int spoke = 0; spoke < spokes; ++spoke) {
        tube(dresser.stage, {corner, onSpoke(spoke, 275)}, 0.7F * pixel, 0.7F * pixel, silk);
        for (float out = 60; out < 280 && spoke > 0; out += 30) {
            const Path strand{onSpoke(spoke - 1, out), onSpoke(spoke - 0.5F, out * 0.94F), onSpoke(spoke, out)};
            tube(dresser.stage, strand, 0.55F * pixel, 0.55F * pixel, silk);
            thread(dresser, strand, 15, [&](Vec3 at, float, Random& random) {
                blob(dresser.stage, at, pixel * random(1, 2.8F), silk.glowing(1.8F), 0, 3);
            });
        }
    }
}

void dress(Model& model) {
    Dresser dresser(model);
    const float depth = dresser.subjectDepth(), sun = model.air.sunDirection.x > 0 ? sceneWidth : 0;
    dewyWeb(dresser, sceneWidth - sun);
    if (dresser.isRoom())
        model.veils.push_back(Banks{model.camera, depth * 0.55F, 0, depth * 0.09F, 0.1F, sun});
    else
        model.veils.push_back(Banks{model.camera, depth * 0.6F, dresser.groundLevel(), depth * 0.075F, 0.075F, sun});
    model.veils.push_back(rays({blend(600, sun, 1.3F), 0, 0}, sunlitMist * 0.2F, depth));
}

} // namespace

Season seasons::mist() {
    Mood mood = moods::mist();
    mood.sun = {3.4, 2.1, 1.45};
    mood.skyLight = {0.4, 0.44, 0.66};
    mood.roomLight = {0.23, 0.24, 0.36};
    mood.zenith = {0.5, 0.56, 0.95};
    mood.horizon = {1.6, 1.05, 0.9};
    mood.fog = {0.32, 0.36, 0.54};
    mood.lamps = 1.2F;
    mood.fogDensity = 2;
    mood.shafts = 1.1F;
    mood.driftAmount = 0;
    mood.brightness = 1.04F;
    return {"Mist", mood, dress};
}

} // namespace art::scenes
