/*
 * Checks the evaluation of a cubic Bezier curve by time and by x, and the root finder for
 * polynomials up to the third degree.
 */
#include "game/utils/BezierSegment.hpp"

#include <gmock/gmock.h>

namespace game::utils {
namespace {

using runtime::core::Point;

TEST(BezierSegment, FindsPointsByTimeAndByX) {
    const BezierSegment arch{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    // The weights at one half are 1, 3, 3 and 1 eighths: x = (300 + 100) / 8 = 50 and y = (300 +
    // 300) / 8 = 75.
    EXPECT_EQ(arch.getValue(0.5), (Point{50, 75}));
    EXPECT_EQ(arch.getValue(1), arch.d);
    for (const double t : {0.1, 0.5, 0.8})
        EXPECT_NEAR(arch.getYForX(arch.getValue(t).x), arch.getValue(t).y, 1e-9);
    EXPECT_EQ(arch.getYForX(-5), arch.a.y);
}

TEST(BezierSegment, SolvesEveryKindOfCubic) {
    // Coefficients run from the cube down to the constant, and leading zeros lower the degree.
    // Roots are compared in the order they are returned, hence 1, 3, 2; a triple root is listed
    // once.
    const std::pair<BezierSegment::Coefficients, std::vector<double>> cases[] = {
        {{1, 3, 3, 1}, {-1}}, {{2, -12, 22, -12}, {1, 3, 2}}, {{1, 0, 1, -2}, {1}}, {{0, 1, -3, 2}, {1, 2}},
        {{0, 1, 0, 1}, {}},   {{0, 0, 2, -1}, {0.5}},         {{0, 0, 0, 1}, {}}};
    for (const auto& [k, roots] : cases)
        EXPECT_THAT(BezierSegment::getCubicRoots(k[0], k[1], k[2], k[3]),
                    testing::Pointwise(testing::DoubleNear(1e-9), roots));
}

} // namespace
} // namespace game::utils
