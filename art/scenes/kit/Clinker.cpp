/*
 * Builds a wooden boat on one surface function. `at` turns a run and a girth into a point, `rib`
 * and `wale` sample it into paths, and `planking` lays planks, stern, ribs, rails and stem over
 * it, so a change in `at` moves them together.
 */
#include "art/scenes/kit/Clinker.hpp"

namespace art::scenes {

Vec3 ClinkerHull::at(float run, float girth) const {
    // Fullness is 1 at run 0.45 and 1 - 1.6 * 0.45² = 0.676 at the stern, which leaves a broad end
    // there. The divisor is just over 0.55, so the bow stays slightly above 0.
    const float fullness = run > 0.45F ? 1 - std::pow((run - 0.45F) / 0.551F, 2.6F) : 1 - 1.6F * square(0.45F - run);
    const float rise = std::pow(std::abs(girth), 1.7F), sheer = 1 + 1.1F * square(run - 0.42F);
    return {(run - 0.5F) * length * (0.8F + 0.2F * std::sqrt(rise)), depth * rise * sheer,
            halfBeam * fullness * std::sin(girth * pi * 0.54F)};
}

Path ClinkerHull::rib(float run) const {
    Path path;
    for (int i = -5; i <= 5; ++i)
        path.push_back(at(run, i / 5.0F) * Vec3{0.99, 0.97, 1} + Vec3{0, 0.03, -i / 5.0F * 0.055F} * depth);
    return path;
}

Path ClinkerHull::wale(float girth) const {
    Path path;
    for (int i = 0; i <= 10; ++i)
        path.push_back(at(i / 10.0F, girth));
    return path;
}

void planking(Stage& stage, const ClinkerHull& hull, int rows, const Material& timber, const Material& paint,
              const Opening& breach) {
    for (int row = 0; row < rows; ++row)
        for (const float side : {-1, 1}) {
            const auto girth = [&](float v) { return side * std::pow((row + v) / rows, 0.7F); };
            Random random = stage.random({row, side, 0});
            for (float from = 0, to = 0; from < 1; from = to) {
                // The joint is drawn before `breach` is asked, so a missing plank leaves the other
                // joints where they were.
                to = std::min(1.0F, from + random(0.08F, 0.2F));
                if (!breach || !breach((from + to) / 2, girth(0.5F)))
                    sheet(stage, 4, 2, row >= rows - 2 ? paint : timber, [&](float u, float v) {
                        const Vec3 at = hull.at(blend(from, to, u), girth(v * 1.12F));
                        // The lower edge, v = 0, stands out over the plank below, whose top runs
                        // 12% past its own row.
                        return SheetPoint{at + Vec3{0, 0, side * (1 - v) * hull.depth * 0.022F},
                                          at * Vec3{0.07, 1, 1} + row};
                    });
            }
            // Scaling z by u fills the stern from the middle plane out to the hull.
            sheet(stage, 1, 1, timber, [&](float u, float v) { return hull.at(0, girth(v)) * Vec3{1, 1, u}; });
        }
    const float scantling = hull.depth * 0.036F;
    for (float run = 0.02F; run < 0.9F; run += 0.07F)
        tube(stage, hull.rib(run), scantling * 0.9F, scantling * 0.9F, paleWood);
    for (const float side : {-1, 1})
        tube(stage, hull.wale(side), scantling * 1.4F, scantling * 1.4F, paleWood);
    tube(stage, {hull.at(1, 0), hull.at(1, 0.4F), hull.at(1, 0.75F), hull.at(1, 1.08F)}, scantling * 2, scantling * 2,
         oak);
}

} // namespace art::scenes
