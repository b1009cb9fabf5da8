/*
 * Furnishes rooms with a globe, a painting, a chair, cloth, charts and a rug. The pattern
 * functions take a point and the material's colour and return the colour to show there;
 * `patterned` attaches them to a material, and the second point of a `SheetPoint` says where on
 * the pattern a spot lies. The larger pieces first move the stage to their base, so their
 * coordinates are local, with -z to the front.
 */
#include "art/scenes/kit/Curios.hpp"

namespace art::scenes {
namespace {

float fold(float x) {
    // Is 1 at whole numbers and 0 midway between them. `floor` makes this hold below 0 too: -0.25
    // becomes 0.75 and gives 0.5.
    return std::abs((x - std::floor(x)) * 2 - 1);
}

/// Hills under an evening sky, with y from 0 to 1.
Vec3 landscape(Vec3 at, Vec3 colour) {
    // `at.z` picks the slice of noise, so pictures with different views get different hills. The
    // near ridge is tested first and thus hides the far one.
    const auto ridge = [&](float scale) { return fractal({at.x * scale, at.z, scale}); };
    if (at.y < ridge(2) * 0.6F)
        return rgb(0x3c5030) * (0.4F + fractal(at * 12));
    if (at.y < 0.1F + ridge(3) * 0.8F)
        return rgb(0x607888);
    return mix(colour, rgb(0x6890a0), ramp(0.5F, 1.1F, at.y + fractal(at * 5) * 0.4F - 0.2F));
}

/// Lozenges with a flower in each.
Vec3 lozenges(Vec3 at, Vec3 colour) {
    // The sum is 0 in the middle of one kind of lozenge, 2 in the middle of the other and 1 on the
    // line between them: x = z = 0.1 gives 0, and x = z = 0 gives 2.
    const float motif = fold(at.x * 5) + fold(at.z * 5);
    if (motif < 0.2F || std::abs(motif - 1) < 0.07F)
        return rgb(0xb08c58);
    return motif < 0.42F ? rgb(0x283c48) : motif > 1.65F ? rgb(0xa89878) : motif > 1 ? colour * 0.6F : colour;
}

} // namespace

Vec3 chartedSeas(Vec3 at, Vec3 colour) {
    // Height 0 is the coast, which the swirl roughens. Within 0.006 of it the ink wins over land,
    // sea and the ruled lines.
    const float height = fractal(at * 3.4F + swirl(at * 16) * 0.1F + 7) - 0.52F;
    const Vec3 land = mix(rgb(0xdcb870), rgb(0x8c9850), ramp(0.02F, 0.14F, height));
    const Vec3 sea = colour * (1 - 0.4F * ramp(-0.06F, 0, height));
    const bool ruled = std::max(fold(at.x * 7), fold(at.y * 7)) > 0.95F;
    return std::abs(height) < 0.006F ? rgb(0x40281c) : (height > 0 ? land : sea) * (ruled ? 0.6F : 1);
}

void standingGlobe(Stage& stage, Vec3 base, float radius) {
    const auto local = stage.move(base, {}, radius);
    const Material wood = paintedWood(0x6c3c28).withoutItems();
    constexpr Vec3 centre{0, 2.1, 0};
    for (int i = 0; i < 3; ++i) {
        // Steps of 2.1 radians are close to a third of a turn.
        const Vec3 out = around(i * 2.1F + 1.55F);
        tube(stage, {out * 1.2F + centre, out * 1.1F + up * 1.4F, out * 0.3F + up * 0.7F, out * 0.7F + up * 0.2F, out},
             0.08F, 0.07F, wood);
        blob(stage, out + up * 0.05F, 0.11F, brass);
    }
    lathe(stage, up * 0.4F, 1, {{0, 0}, {0.3, 0.25}, {0.12, 0.45}, {0.08, 0.7}}, wood);
    lathe(stage, centre, 1, {{1.08, 0}, {1.3, 0}, {1.3, 0}, {1.3, -0.1}}, wood, 40);
    hoop(stage, centre, 1.3F, 0.025F, brass);
    const auto tilted = stage.move(centre, {.yaw = 0.4F, .roll = -0.4F});
    hoop(stage, {}, 1.1F, 0.04F, brass, towardsEye);
    blob(stage, up * 1.2F, 0.07F, brass);
    // A radius of 0.5 in a doubled space makes 1 again. The globe is nested in `tilted` and leans
    // with its meridian, while the wooden ring was drawn before the tilt and stays level.
    const auto small = stage.move({}, {}, 2);
    blob(stage, {}, 0.5F, Material{Surface::Glaze, rgb(0x4c9098)}.patterned(chartedSeas).withoutItems(), 0, 20);
}

void framedLandscape(Stage& stage, Vec3 base, float width, float height, Turn turn) {
    const float view = stage.random(base)(0, 40);
    const auto local = stage.move(base, turn);
    stage.shows("Painting");
    sheet(stage, 1, 1, Material{Surface::Plain, rgb(0xe8b878)}.patterned(landscape).withoutItems(),
          [&](float u, float v) {
              return SheetPoint{{(u - 0.5F) * width, v * height, 0}, {u, v, view}};
          });
    const Material gilt = brass.withoutItems();
    for (const float side : {-0.5F, 0.5F}) {
        box(stage, {side * width, height / 2, 0}, {0.055, height, 0.045}, gilt, 0.02F);
        // `side + 0.5F` is 0 or 1, which puts this rail at the bottom or the top.
        box(stage, {0, (side + 0.5F) * height, 0}, {width, 0.055, 0.045}, gilt, 0.02F);
        for (const float y : {0.0F, height})
            blob(stage, {side * width, y, -0.01}, 0.042F, gilt, 0.5F, 5);
    }
}

void wingChair(Stage& stage, Vec3 base, float yaw, const Material& cover) {
    const auto local = stage.move(base, {yaw});
    const Material side = cover.withoutItems();
    box(stage, up * 0.26F, {0.66, 0.2, 0.62}, side, 0.04F);
    box(stage, {0, 0.41, -0.04}, {0.52, 0.13, 0.58}, cover, 0.06F);
    box(stage, {0, 0.72, 0.3}, {0.62, 0.8, 0.14}, side, 0.06F);
    blob(stage, {0, 1.08, 0.3}, {0.29, 0.11, 0.07}, side);
    // Odd rows have one bulge fewer and shift by half a space: row 0 runs from -1.5 to 1.5 and row
    // 1 from -1 to 1.
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 4 - row % 2; ++i)
            blob(stage, {(i - 1.5F + row % 2 * 0.5F) * 0.135F, 0.58F + row * 0.11F, 0.24}, {0.075, 0.1, 0.035}, side);
    for (const float x : {-0.32F, 0.32F}) {
        box(stage, {x, 0.44, 0}, {0.1, 0.3, 0.6}, side, 0.04F);
        box(stage, {x * 1.06F, 0.6, -0.02}, {0.16, 0.15, 0.62}, side, 0.07F);
        blob(stage, {x, 0.87, 0.18}, {0.055, 0.25, 0.17}, side);
        for (const float z : {-0.25F, 0.25F})
            lathe(stage, {x * 0.85F, 0, z}, 0.18F, {{0.16, 0}, {0.1, 0.3}, {0.25, 0.75}, {0.18, 1}}, darkWood, 8);
    }
    for (int i = -6; i <= 6; ++i)
        blob(stage, {i * 0.048F, 0.2, -0.31}, 0.011F, brass, 0, 3);
    // The height is the top of the seat's box, 0.41 + 0.13 / 2.
    stage.nook({0, 0.475, -0.1});
}

void plumpCushion(Stage& stage, Vec3 centre, float width, const Material& cover, Turn turn) {
    const auto local = stage.move(centre, turn);
    for (const float side : {-1, 1})
        sheet(stage, 12, 12, cover.varied(0), [&](float u, float v) {
            // The swell is 0 along the four edges, so the upper and the lower sheet meet in one
            // seam. `saturate` keeps rounding from putting a negative number under the root.
            const float x = u * 2 - 1, z = v * 2 - 1, swell = std::sqrt(saturate((1 - x * x) * (1 - z * z)));
            // The outline is 0.45 from the middle at the centre of a side but 0.5 at the corners,
            // which draws the sides in.
            const Vec3 at = Vec3{x * (0.45F + 0.05F * z * z), side * swell * 0.19F, z * (0.45F + 0.05F * x * x)};
            return SheetPoint{at * width, at * Vec3{width, 0, width}};
        });
}

void drapedCloth(Stage& stage, const Path& path, Vec3 across, const Material& material) {
    const float width = length(across), run = length(path.back() - path.front());
    sheet(stage, 48, 32, material, [&](float u, float v) {
        const float wave = std::sin(u * width * 48 + 5 * noise({u * 3, v * 3, path[0].x})) * 0.014F;
        // Each column follows the path for its own share of the length, which makes the hem
        // uneven. The wave shifts both y and z, so folds show where the cloth lies flat as well as
        // where it hangs.
        return SheetPoint{along(path, v * (0.9F + 0.1F * noise({u * 4, width, 0}))) + across * (u - 0.5F) +
                              Vec3{0, wave, -wave},
                          {u * width, 0, v * run}};
    });
}

void rolledChart(Stage& stage, Vec3 from, Vec3 to, float radius) {
    stage.shows("Scroll");
    tube(stage, {from, to}, radius, radius * 1.1F, paper.withoutItems());
    // Runs 3% past the outer tube, so the inside of the roll shows at the `to` end.
    tube(stage, {from, mix(from, to, 1.03F)}, radius * 0.55F, radius * 0.55F, paper.withoutItems());
    hoop(stage, mix(from, to, 0.7F), radius * 1.05F, radius * 0.2F, cloth(0x982c28), to - from);
}

void chartTub(Stage& stage, Vec3 base, float height) {
    Random random = stage.random(base);
    // The profile climbs the outside, turns over the rim and ends in the middle at 0.6 of the
    // height. The charts start down at the base, and this inner surface hides their feet.
    lathe(stage, base, height, {{0.26, 0}, {0.3, 0.5}, {0.33, 1}, {0.3, 0.98}, {0, 0.6}}, oak.withoutItems());
    for (const float y : {0.2F, 0.85F})
        hoop(stage, base + up * (y * height), height * (0.27F + y * 0.065F), 0.01F, brass);
    for (int i = 0; i < 8; ++i)
        rolledChart(stage, base + around(i * 2.4F) * (height * 0.08F),
                    base + (around(i * 2.4F) * (0.14F + i * 0.03F) + up * random(1.3F, 1.9F)) * height, height * 0.06F);
}

void borderedRug(Stage& stage, Vec3 centre, float width, float depth, float yaw, Vec3 colour, Vec3 border) {
    const auto local = stage.move(centre, {yaw});
    // Each larger inset lies higher and leaves a strip of the layer below in view: insets of 0.04
    // and 0.2 show a border 0.16 wide. `width` and `depth` must exceed 0.46 for the innermost
    // layer.
    const auto layer = [&](float inset, const Material& material) {
        box(stage, up * (0.008F + inset * 0.03F), {width - 2 * inset, 0.012, depth - 2 * inset}, material, 0.002F);
    };
    layer(0, {Surface::Cloth, colour * 0.5F});
    layer(0.04F, Material{Surface::Cloth, border}.patterned(lozenges));
    layer(0.2F, cloth(0xb08c58));
    layer(0.23F, Material{Surface::Cloth, colour}.patterned(lozenges));
    // Sits just above the innermost layer, whose top is at 0.008 + 0.0069 + 0.006 = 0.0209.
    blob(stage, up * 0.022F, {0.31, 0.002, 0.31}, Material{Surface::Cloth, colour}.patterned(patterns::carpet), 0, 16);
    for (float z = -depth / 2; z < depth / 2; z += 0.02F)
        for (const float side : {-1, 1})
            leaf(stage, {side * width / 2, 0.014, z}, {side, 0, std::sin(z * 190) * 0.3F}, up, 0.08F, 0.09F,
                 rgb(0xc8b080));
}

} // namespace art::scenes
