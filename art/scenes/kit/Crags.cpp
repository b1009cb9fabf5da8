/*
 * Covers part of a picture with broken blocks of rock. `rockFace` steps over the area in pixels,
 * asks `relief` for the depth at each spot, turns pixel sizes into world sizes there and hands the
 * block to `crag`, which joins rings of jittered corners into a solid.
 */
#include "art/scenes/kit/Crags.hpp"

namespace art::scenes {

void crag(Stage& stage, Vec3 top, Vec3 size, const Material& material) {
    constexpr int sides = 9;
    // From the middle of the top, over its worn edge, to the middle of the underside: a radius and a height.
    constexpr Point profile[] = {{0, 0},        {0.8, 0},     {0.95, -0.09}, {1.03, -0.42},
                                 {0.98, -0.78}, {0.72, -1.0}, {0, -1.1}};
    Random random = stage.random(top, 4);
    const Material own = material.coloured(material.colour * (1 + random(-1, 1) * material.variation)).varied(0.07F);
    std::array<Vec3, sides> spokes;
    for (int i = 0; i < sides; ++i) {
        // A jitter of 0.35 of a step leaves neighbours at least 0.3 of a step, or 12 degrees,
        // apart, so the spokes keep their order.
        const float angle = (i + random(-0.35F, 0.35F)) * 2 * pi / sides;
        spokes[i] = around(angle) * random(0.78F, 1.18F);
    }
    const auto corner = [&](float side, float ring) {
        // The index needs whole numbers, which holds while the sheets are 1 by 1 and u and v are 0
        // or 1. Side 9 wraps round to spoke 0 and closes the ring.
        const Point at = profile[int(ring)];
        const Vec3 point = spokes[int(side) % sides] * at.x + up * at.y;
        return top + (point + swirl(point * 2.3F + top * 7) * Vec3{0.17, ring < 2 ? 0.015 : 0.13, 0.17}) * size;
    };
    for (int ring = 0; ring + 1 < int(std::size(profile)); ++ring)
        for (int side = 0; side < sides; ++side)
            sheet(stage, 1, 1, ring == 0 ? own.varied(0) : own, [&](float u, float v) {
                const Vec3 point = corner(side + u, ring + v);
                return SheetPoint{point, point * Vec3{0.45, 1.1, 0.45}};
            });
}

void rockFace(Stage& stage, Area area, Point block, const Material& material, const Relief& relief) {
    // Both sides of `block` must be above 0, or these loops don't advance.
    for (float row = area.top; row < area.bottom; row += block.y * 0.62F) {
        Random random = stage.random({area.left, row, 0});
        for (float x = area.left - random(0, block.x / 2); x < area.right; x += block.x * random(0.45F, 0.8F)) {
            // `relief` has to cope with points outside the area, by up to half a block to the left
            // and 0.3 of a block above or below. `pixel` is the world size of a pixel at that
            // depth: 10 / 1000 = 0.01.
            const float y = row + random(-0.3F, 0.3F) * block.y, depth = relief(x, y),
                        pixel = depth / stage.camera.focal;
            if (depth <= 0)
                continue;
            const float radius = block.x * pixel * random(0.42F, 0.78F), height = block.y * pixel * random(0.9F, 1.7F);
            const Vec3 middle = stage.camera.at(x, y, depth + radius * random(0.5F, 1.2F));
            crag(stage, middle + up * (height / 2), {radius, height, radius}, material);
        }
    }
}

} // namespace art::scenes
