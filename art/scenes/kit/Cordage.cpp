/*
 * Makes ropes and nets from tubes and hoops that follow computed points. `slackLine` just returns
 * a path, which `laidRope` can follow, while the other functions draw on the stage at once.
 */
#include "art/scenes/kit/Cordage.hpp"

namespace art::scenes {

Path slackLine(Vec3 from, Vec3 to, float sag) {
    Path path;
    // A parabola: the drop is 0 at both ends, 0.75 of `sag` at i = 2 and all of it at i = 4.
    for (int i = 0; i <= 8; ++i)
        path.push_back(mix(from, to, i / 8.0F) - up * (sag * (1 - square(i / 4.0F - 1))));
    return path;
}

void laidRope(Stage& stage, const Path& path, float radius) {
    const int steps = 4 + int(length(path.back() - path.front()) / (radius * 2));
    // The 0.1s keep the cross product from vanishing for a rope that runs straight along z. The
    // path must not be empty, and its ends must lie apart.
    const Vec3 side = unit(cross(path.back() - path.front(), {0.1, 0.1, 1}));
    for (const float phase : {0.0F, pi}) {
        Path strand;
        for (int i = 0; i <= steps; ++i) {
            const float twist = i * 1.4F + phase;
            strand.push_back(along(path, float(i) / steps) +
                             (side * std::cos(twist) + towardsEye * std::sin(twist)) * (radius * 0.45F));
        }
        tube(stage, strand, radius * 0.7F, radius * 0.7F, hemp);
    }
}

void lashing(Stage& stage, Vec3 base, float radius, int turns) {
    for (int i = 0; i < turns; ++i)
        hoop(stage, base + up * (i * 0.028F), radius, 0.015F, hemp, {std::sin(i * 2.0F) * 0.1F, 1, 0});
}

void hangingNet(Stage& stage, Vec3 from, Vec3 to, float drop) {
    constexpr int columns = 16, rows = 18;
    const auto knot = [&](float u, float v) {
        const Vec3 top = mix(from, to, blend(u, 0.5F, v * v * 0.35F));
        // The swirl grows from 0 at v = 0, so the top line with its corks stays a smooth swag.
        // Strands meet because equal arguments give equal knots.
        return top - up * (drop * (v * 0.8F + std::sin(u * pi) * 0.2F)) + swirl(top * 4 + v * 2) * (0.05F * v);
    };
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < columns * 2; ++i) {
            // Neighbours slope opposite ways. In half columns, row 0 runs from 0 to 1 and from 2
            // to 1, and row 1 from 1 to 0 and from 1 to 2, which closes the diamonds.
            const int lean = (i + row) % 2;
            tube(stage,
                 {knot((i + lean) * 0.5F / columns, float(row) / rows),
                  knot((i + 1 - lean) * 0.5F / columns, (row + 1.0F) / rows)},
                 0.004F, 0.004F, twine);
        }
    Random random = stage.random(from);
    for (int i = 0; i <= 8; ++i)
        blob(stage, knot(i / 8.0F, 0), {0.035, 0.024, 0.024}, terracotta.withoutItems(), 0, 4);
    for (int i = 0; i < 3; ++i) {
        const Material glass{Surface::Glass, random.colour({0x3fa090, 0xd08c28, 0x3a86b8})};
        const Vec3 at = knot(0.2F + i * 0.3F, random(0.3F, 1)) + towardsEye * 0.04F;
        blob(stage, at, 0.055F, glass.glowing(0.15F).withoutItems());
        for (const float x : {-1, 1})
            hoop(stage, at, 0.056F, 0.004F, twine, {x, 1, 0});
    }
}

} // namespace art::scenes
