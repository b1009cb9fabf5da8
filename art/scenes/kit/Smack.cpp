/*
 * Models a small sailing boat in a frame where the hull is 2 long. `hullPoint` is the single
 * source of the hull's shape: planks, rails, ribs, deck outline, rigging and fenders all ask it
 * for positions, so a change there moves them together. `fishingSmack` lays the hull first, then
 * sets up the mast and spars, whose end points also serve as the corners of the sails and the ends
 * of the ropes.
 */
#include "art/scenes/kit/Smack.hpp"

#include "art/scenes/kit/Cordage.hpp"

namespace art::scenes {
namespace {

/// A point of the hull: `t` runs from stern to bow, and `rise` from keel to rail.
Vec3 hullPoint(float t, float rise, float side) {
    // Both ends have no beam, so the two sides meet there. At t = 1 the rounded sine can fall just
    // below zero, and `saturate` keeps `pow` from returning NaN for it. The rail is lowest, 0.22,
    // at t = 0.42 and rises to 0.308 at the stern and 0.388 at the bow.
    const float beam = 0.36F * std::pow(saturate(std::sin(pi * t)), 0.55F), sheer = 0.22F + 0.5F * square(t - 0.42F);
    return {(t * 2 - 1) * (0.84F + 0.16F * rise), blend(-0.08F, sheer, rise),
            side * beam * (0.6F + 0.4F * std::sqrt(rise))};
}

/// Panels of canvas between a foot and a head.
void sail(Stage& stage, Vec3 tack, Vec3 clew, Vec3 throat, Vec3 peak, const Material& canvas) {
    constexpr int panels = 7;
    const auto pointAt = [&](float u, float v) {
        // The belly is zero along both upright edges, where only the small ripple is left, and
        // fullest between them.
        const float belly = std::sin(pi * u) * (0.3F + std::sin(pi * v)) * 0.12F + 0.014F * std::sin(u * 14 + v * 22);
        return mix(mix(tack, clew, u), mix(throat, peak, u), v) + Vec3{0, 0, belly};
    };
    for (int i = 0; i < panels; ++i) {
        // Neighbouring panels take their shared edge from the same `pointAt`, so they join without
        // gaps.
        sheet(stage, 4, 24, canvas.withoutItems(), [&](float u, float v) { return pointAt((i + u) / panels, v); });
        Path seam;
        for (int j = 0; j <= 12; ++j)
            seam.push_back(pointAt(float(i) / panels, j / 12.0F));
        tube(stage, seam, 0.003F, 0.003F, canvas.coloured(canvas.colour * 0.55F).withoutItems());
    }
    for (const Vec3 patch : {Vec3{0.62, 0.32, 0}, Vec3{0.2, 0.62, 0}})
        sheet(stage, 4, 4, canvas.coloured(canvas.colour * Vec3{1, 1.6, 1.4}).withoutItems(), [&](float u, float v) {
            // Patches and reef ties sit slightly in front of the canvas so that it does not hide
            // them.
            return pointAt(patch.x + u * 0.16F, patch.y + v * 0.11F + u * 0.02F) + towardsEye * 0.006F;
        });
    for (int i = 1; i < panels * 2; ++i) {
        const Vec3 reef = pointAt(i * 0.5F / panels, 0.2F) + towardsEye * 0.008F;
        tube(stage, {reef, reef - up * 0.05F}, 0.003F, 0.003F, hemp);
    }
}

} // namespace

void clinkerHull(Stage& stage, const Material& paint, const Material& topStrake, float deck) {
    constexpr int strakes = 7;
    for (const float side : {-1, 1}) {
        for (int i = 0; i < strakes; ++i)
            sheet(stage, 32, 1, (i >= strakes - 2 ? topStrake : paint).withoutItems(), [&](float u, float v) {
                // A strake's lower edge stands 0.012 outside the upper edge of the one below,
                // which gives the overlapping steps of a clinker hull.
                const Vec3 at = hullPoint(u, (i + v) / strakes, side) + Vec3{0, 0, side * 0.012F * (1 - v)};
                return SheetPoint{at, at * Vec3{0.15, 2, 2} + i};
            });
        Path rail;
        for (int i = 0; i <= 20; ++i)
            rail.push_back(hullPoint(i / 20.0F, 1, side));
        tube(stage, rail, 0.018F, 0.018F, oak);
        // The ribs are set at 0.94 and 0.96 of the beam to stay inside the planking.
        for (int i = 1; i < 12; ++i)
            tube(stage, {hullPoint(i / 12.0F, 0.3F, side * 0.94F), hullPoint(i / 12.0F, 1, side * 0.96F)}, 0.01F, 0.01F,
                 oak);
    }
    for (int i = 0; i < 8; ++i)
        sheet(stage, 24, 1, paleWood.varied(0.3F), [&](float u, float v) {
            // Each of the eight boards takes a quarter of the range from -1 to 1 across the hull,
            // less a 6% gap. Only the outline comes from the hull; the height is always `deck`, so
            // the floor stays flat.
            const Vec3 edge = hullPoint(u, 0.3F + deck * 2, (i + v * 0.94F) / 4 - 1);
            return SheetPoint{{edge.x, deck, edge.z}, edge * Vec3{0.15, 2, 2} + i};
        });
    for (const float end : {0.0F, 1.0F})
        tube(stage, {hullPoint(end, 0, 0), hullPoint(end, 1.2F, 0)}, 0.024F, 0.024F, oak);
}

void fishingSmack(Stage& stage, const Material& paint) {
    stage.shows("Sailboat");
    clinkerHull(stage, paint, paintedWood(0xe8dcc0), 0.17F);
    const Material spar = paleWood.withoutItems();
    constexpr Vec3 step{0.25, 0.1, 0}, truck{0.22, 1.95, 0}, sprit{1.3, 0.45, 0}, clew{-0.8, 0.62, 0.05},
        peak{-0.42, 1.8, 0.05};
    const Vec3 tack = mix(step, truck, 0.25F), throat = mix(step, truck, 0.7F);
    tube(stage, {step, truck}, 0.028F, 0.013F, spar);
    tube(stage, {{0.7, 0.3, 0}, sprit}, 0.018F, 0.012F, spar);
    tube(stage, {tack, clew}, 0.016F, 0.014F, spar);
    tube(stage, {throat, peak}, 0.014F, 0.01F, spar);
    sail(stage, tack, clew, throat, peak, cloth(0xd86840).glowing(0.12F));
    // The head's corners are just 0.02 apart, which makes this sail almost a triangle.
    sail(stage, sprit, {0.42, 0.52, 0.03}, {0.32, 1.66, 0}, {0.3, 1.66, 0}, cloth(0xf0d0a8).glowing(0.1F));
    for (const Vec3 end : {sprit, peak, hullPoint(0.5F, 1, -1), hullPoint(0.62F, 1, -1), hullPoint(0.56F, 1, 1)})
        tube(stage, {mix(step, truck, 0.93F), end}, 0.004F, 0.004F, twine);
    tube(stage, {clew, hullPoint(0, 1, 0)}, 0.004F, 0.004F, twine);
    // Both ends of a rung lie on lines that meet at the masthead, so rungs shorten on the way up.
    for (float t = 0.08F; t < 0.8F; t += 0.06F)
        tube(stage, {mix(hullPoint(0.5F, 1, -1), truck, t), mix(hullPoint(0.62F, 1, -1), truck, t)}, 0.003F, 0.003F,
             twine);
    sheet(stage, 12, 1, cloth(0xd83830).withoutItems(), [&](float u, float v) {
        // The pennant streams astern and narrows to a point at u = 1. The wave is zero at u = 0,
        // so it stays fixed to the mast.
        return truck + Vec3{-u * 0.36F, (v - 0.5F) * 0.07F * (1 - u) + 0.02F * std::sin(u * 9), 0};
    });
    box(stage, {-0.33, 0.29, 0}, {0.44, 0.26, 0.34}, paint);
    box(stage, {-0.33, 0.43, 0}, {0.52, 0.03, 0.42}, paleWood);
    for (const float x : {-0.44F, -0.33F, -0.22F}) {
        // The cabin's near wall is at z = -0.17, so the portholes sit right on it.
        blob(stage, {x, 0.34, -0.17}, {0.036, 0.036, 0.008}, glow(0xffa840, 2.6F));
        hoop(stage, {x, 0.34, -0.175}, 0.038F, 0.007F, brass, towardsEye);
    }
    for (const float t : {0.25F, 0.42F, 0.72F}) {
        // A side of -1.08 lies just outside the rail, so the fenders hang clear of the planks.
        const Vec3 rail = hullPoint(t, 1, -1.08F);
        tube(stage, {rail, rail - up * 0.08F}, 0.004F, 0.004F, hemp);
        blob(stage, rail - up * 0.12F, {0.03, 0.055, 0.03}, hemp);
    }
}

} // namespace art::scenes
