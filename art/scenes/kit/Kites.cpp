/*
 * Makes kites and ribbons out of thin glowing sheets. `kite` works in a frame scaled to its
 * height, lays out the four quarters and their spars, then walks down the tail, tying a `bow` at
 * each point after the first and threading them on one string. `streamer` stands alone and shares
 * just the `tissue` material.
 */
#include "art/scenes/kit/Kites.hpp"

namespace art::scenes {
namespace {

/// Thin enough for the light to come through.
Material tissue(Vec3 colour) {
    return Material{Surface::Leaf, colour}.glowing(0.4F).varied(0.05F);
}

void bow(Stage& stage, Vec3 knot, float size, float roll, Vec3 colour) {
    const auto local = stage.move(knot, {.roll = roll}, size);
    // Two columns are the fewest that put a vertex at the knot, where the height is 0.1 against
    // 1.1 at the ends. With one the pinch would vanish.
    sheet(stage, 2, 1, tissue(colour), [](float u, float v) {
        return SheetPoint{{u * 2 - 1, (v - 0.5F) * (0.1F + std::abs(u * 2 - 1)), 0}, {0.5, 0, 0}};
    });
}

} // namespace

void kite(Stage& stage, Vec3 centre, float height, Turn turn, Vec3 first, Vec3 second, float tail) {
    constexpr Vec3 tips[] = {{0, 0.34, 0}, {0.36, 0, 0.05}, {0, -0.66, 0}, {-0.36, 0, 0.05}};
    stage.shows("Kite");
    const float phase = stage.random(centre).angle();
    const auto local = stage.move(centre, turn, height);
    for (int i = 0; i < 4; ++i) {
        for (const float band : {0, 1})
            sheet(stage, 4, 2, tissue((i + int(band)) % 2 ? first : second), [&](float u, float v) {
                // The slack is zero along the spars, so neighbouring quarters share an edge, and
                // greatest midway between them, where the paper draws in and bellies away from the
                // eye.
                const float out = band > 0 ? blend(0.42F, 1, v) : 0.42F * v, slack = std::sin(pi * u) * out;
                return SheetPoint{mix(tips[i], tips[(i + 1) % 4], u) * (out - 0.05F * slack) -
                                      towardsEye * (0.05F * slack),
                                  {out, 0, 0}};
            });
        tube(stage, {towardsEye * 0.01F, tips[i] * 1.06F + towardsEye * 0.01F}, 0.009F, 0.007F,
             darkWood.withoutItems());
    }
    Path string;
    // Drops are in kite heights: a tail of 2 gives ten points and nine bows. The sway starts at
    // zero so that the string leaves from the lower tip, and a single point draws no string.
    for (float drop = 0; drop < tail; drop += 0.22F) {
        string.push_back(tips[2] + Vec3{std::sin(drop * 3.4F + phase) * 0.2F * saturate(drop * 2), -drop, 0});
        if (drop > 0)
            bow(stage, string.back(), 0.075F, std::cos(drop * 3.4F + phase) * 0.6F, string.size() % 2 ? first : second);
    }
    if (string.size() > 1)
        tube(stage, string, 0.01F, 0.008F, tissue(rgb(0xe8dcc0)));
}

void streamer(Stage& stage, const Path& path, float width, Vec3 colour) {
    sheet(stage, 1, int(path.size()) * 8, tissue(colour).glowing(0.1F), [&](float u, float v) {
        // The direction comes from points 0.02 to either side, clamped so that the ends still have
        // one.
        const Vec3 run = along(path, std::min(1.0F, v + 0.02F)) - along(path, std::max(0.0F, v - 0.02F));
        const Vec3 side = unit(cross(run, Vec3{0.7F * std::sin(v * 14), 0.2, -1}));
        return SheetPoint{along(path, v) + side * ((u - 0.5F) * width), {0.5, 0, 0}};
    });
}

} // namespace art::scenes
