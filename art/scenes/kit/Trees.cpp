/*
 * Grows trees, stumps, logs and fungi out of tubes, blobs and leaves that go straight to the
 * stage. Chance variation comes from random sources asked for by position or index, and the draws
 * are made in a fixed order, so an extra draw in the middle alters what follows it. Broad-leaved
 * trees and conifers share one rule for `detail`: fewer leaves are drawn larger. The stump reuses
 * the roots, and the woodpile the sawn log.
 */
#include "art/scenes/kit/Trees.hpp"

namespace art::scenes {

// The eight roots start 45 degrees, or 0.785 radians, apart. The jitter of at most 0.4 is less
// than that, so they keep their order around the trunk.
void roots(Stage& stage, Vec3 foot, float radius, float spread, const Ground& ground) {
    constexpr int count = 8;
    Random random = stage.random(foot, 2);
    for (int i = 0; i < count; ++i) {
        const float angle = i * 2 * pi / count + random(0, 0.4F);
        const auto low = [&](float distance, float lift) {
            const Vec3 at = foot + around(angle + random(-0.2F, 0.2F)) * (distance * radius);
            return onGround(ground, at.x, at.z) + up * lift;
        };
        // Two points hug the trunk and three follow `ground`. The last lies 0.1 below it, so that
        // the tip sinks in.
        tube(stage,
             {foot + (around(angle) * 0.45F + up * 2.2F) * radius, foot + (around(angle) * 0.8F + up * 0.8F) * radius,
              low(1.4F, radius * 0.15F), low(spread * 0.75F, 0.03F), low(spread, -0.1F)},
             radius * 0.45F, radius * 0.07F, bark, 0.2F);
    }
}

void tree(Stage& stage, Vec3 foot, float height, float detail) {
    Random random = stage.random(foot);
    const Vec3 fork = foot + (up * 0.38F + random.within(0.05F)) * height;
    tube(stage, {foot - up * 0.3F, mix(foot, fork, 0.5F) + random.within(height * 0.025F), fork}, height * 0.075F,
         height * 0.04F, bark, detail >= 1 ? 0.2F : 0);
    // Steps of 2.4 radians, close to the golden angle, keep the limbs from lining up. The square
    // root rounds the crown: limbs reach about 0.36 of the height sideways at the bottom and 0.05
    // at the top, whose tip is near 0.38 + 0.14 + 0.38 = 0.9 of the height.
    for (int i = 0; i < 13; ++i) {
        const float rise = i / 12.0F;
        const Vec3 tip = fork + (around(i * 2.4F) * (0.36F * std::sqrt(1.02F - rise * rise)) +
                                 up * (0.14F + rise * 0.38F) + random.within(0.04F)) *
                                    height;
        tube(stage, {fork - up * (height * 0.05F), mix(fork, tip, 0.55F) - up * (height * 0.04F), tip}, height * 0.028F,
             height * 0.005F, bark);
        // `detail` must be above zero. At 0.25 there are 155 leaves instead of 620, each twice the
        // size, so they cover about the same area.
        bush(stage, tip, Vec3{0.19, 0.125, 0.19} * height, int(620 * detail), height * 0.036F / std::sqrt(detail));
    }
}

void conifer(Stage& stage, Vec3 foot, float height, float detail) {
    Random random = stage.random(foot);
    const Vec3 colour = rgb(0x2c5c44) * random(0.7F, 1.4F);
    tube(stage, {foot - up * 0.3F, foot + up * (height * 0.95F)}, height * 0.035F, 0.01F, bark);
    const int boughs = int(150 * detail);
    for (int i = 0; i < boughs; ++i) {
        // The 0.015 leaves the topmost boughs a little reach, where the rest shrinks towards
        // nothing.
        const float rise = float(i) / boughs, reach = height * (0.3F * (1 - rise) + 0.015F) * random(0.7F, 1.1F);
        const Vec3 out = around(i * 2.4F), side = cross(out, up), start = foot + up * (height * (0.2F + 0.8F * rise));
        for (int j = 1; j <= 7; ++j) {
            const float t = j / 7.0F;
            for (const float hand : {-1, 0, 1})
                leaf(stage, start + (out * t - up * (0.65F * t - 0.2F * t * t)) * reach, out + side * hand - up * 0.55F,
                     up, (reach * 0.22F + height * 0.02F) / std::sqrt(detail), 0.17F,
                     colour * (0.6F + t * random(0.6F, 1.1F)));
        }
    }
}

void woodland(Stage& stage, const Ground& ground, float nearest, float furthest, int count,
              const std::function<bool(Vec3)>& open) {
    for (int i = 0; i < count; ++i) {
        // Each trunk has its own source, so one that `open` turns away does not change the others.
        Random random = stage.random({i, 0, nearest});
        // The spread grows with depth: at z = 20 a trunk stands up to 11 to either side.
        const float z = random(nearest, furthest), x = random(-0.55F, 0.55F) * z, radius = random(0.16F, 0.42F);
        const Vec3 foot = onGround(ground, x, z);
        if (open && open(foot))
            continue;
        const Vec3 fork = foot + Vec3{random(-0.4F, 0.4F), random(3.5F, 6), 0};
        tube(stage,
             {foot - up, mix(foot, fork, 0.5F) + random.within(0.2F), fork, foot + Vec3{random(-1.5F, 1.5F), 18, 0}},
             std::min(radius, 0.3F) * 1.7F, radius * 0.5F, bark);
        for (int bough = 0; bough < 4; ++bough) {
            const Vec3 tip = fork + Vec3{random(-2.5F, 2.5F), random(1.2F, 6), random(-1, 1)};
            tube(stage, {fork, mix(fork, tip, 0.5F) - up * 0.4F, tip}, radius * 0.4F, 0.03F, bark);
            bush(stage, tip, {1.4, 0.6, 1}, 340, 0.3F);
        }
        bush(stage, foot + Vec3{random(-1, 1), 0.3, -0.6}, {1.2, 0.9, 0.8}, 450, 0.22F);
    }
}

void stump(Stage& stage, Vec3 foot, float radius, float height, const Ground& ground) {
    tube(stage, {foot - up * 0.1F, foot + up * (height / 2), foot + up * height}, radius * 1.2F, radius, bark, 0.12F);
    // Raised so that the roots leave the trunk just under the cut, at 0.8 of the height less 0.14
    // radii.
    roots(stage, foot + up * (height * 0.8F - radius * 1.9F), radius * 0.8F, 2.6F, ground);
    blob(stage, foot + up * (height - 0.015F), {radius * 1.04F, 0.02, radius * 1.04F}, endGrain, 0.08F, 12);
}

void sawnLog(Stage& stage, Vec3 from, Vec3 to, float radius) {
    const Vec3 run = to - from;
    tube(stage, {from, mix(from, to, 0.5F), to}, radius, radius, bark.mossy(radius > 0.12F ? 0.55F : 0),
         radius > 0.12F ? 0.1F : 0);
    for (const Vec3 end : {from, to}) {
        // Turns local up along the log, so that the flat disc closes its end. An upright log gets
        // a pitch of 0, a level one -pi / 2.
        const auto local =
            stage.move(end, {std::atan2(run.z, run.x), std::atan2(run.y, std::hypot(run.x, run.z)) - pi / 2});
        blob(stage, {}, {radius * 0.98F, 0.008, radius * 0.98F}, endGrain.varied(0.3F), 0, 6);
    }
}

void woodpile(Stage& stage, Vec3 base, int count, int rows, float radius) {
    Random random = stage.random(base);
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < count - row; ++i) {
            // In radii: with a count of 4 the bottom row sits at -3, -1, 1 and 3, the next at -2,
            // 0 and 2, in the hollows. Rows beyond `count` stay empty.
            const Vec3 middle = base + Vec3{2 * i + row + 1 - count, 1 + row * 1.72F, random(-0.5F, 0.5F)} * radius;
            sawnLog(stage, middle + towardsEye * (radius * 3), middle - towardsEye * (radius * 3),
                    radius * random(0.85F, 1.05F));
        }
}

void bracketFungi(Stage& stage, Vec3 at, float radius, int count) {
    Random random = stage.random(at);
    for (int i = 0; i < count; ++i) {
        const Vec3 centre = at + Vec3{(i % 2 - 0.5F) * random(0.5F, 1.2F), i * 0.55F, 0} * radius;
        blob(stage, centre, Vec3{1, 0.2, 1} * (radius * random(0.6F, 1)), endGrain.coloured(rgb(0xe8a050)), 0.3F);
    }
}

} // namespace art::scenes
