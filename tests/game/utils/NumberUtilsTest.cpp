/*
 * Pins the number helpers and the file extension helper at inputs where the result is easy to get
 * wrong.
 */
#include "game/utils/NumberUtils.hpp"

#include "runtime/core/Random.hpp"

#include <gtest/gtest.h>

#include <set>

namespace game::utils {
namespace {

TEST(NumberUtils, RoundsAndClampsAtTheEdges) {
    EXPECT_EQ(NumberUtils::round(2.5), 3);
    // Halves go up rather than away from zero, so -2.5 gives -2 where std::round would give -3.
    EXPECT_EQ(NumberUtils::round(-2.5), -2);
    EXPECT_EQ(NumberUtils::round(7, 5), 5);
    EXPECT_EQ(NumberUtils::ceil(7, 5), 10);
    // A step that is not a number counts as a step of 1.
    EXPECT_EQ(NumberUtils::floor(7.5, std::nan("")), 7);
    // When the bounds cross, the first one wins.
    EXPECT_EQ(NumberUtils::clamp(5, 10, 0), 10);
    // The fraction is dropped and the rest wraps modulo 2^32, which leaves 5.
    EXPECT_EQ(NumberUtils::toInt32(0x1p32 + 5.9), 5);
    EXPECT_EQ(NumberUtils::toInt32(INFINITY), 0);
}

TEST(NumberUtils, RandomNumbersIncludeBothBounds) {
    runtime::core::Random chance(1);
    std::set<double> whole;
    std::set<double> fives;
    for (int i = 0; i < 100; ++i) {
        whole.insert(NumberUtils::randomIntegerWithinRange(-1, 1));
        fives.insert(NumberUtils::random(20, 10, 5));
    }
    EXPECT_EQ(whole, (std::set<double>{-1, 0, 1}));
    EXPECT_EQ(fives, (std::set<double>{10, 15, 20}));
}

TEST(NumberUtils, FileExtensionsAreInLowerCase) {
    // The dot in the folder name does not count. Without any dot, as below, the whole name is the
    // extension.
    EXPECT_EQ(NumberUtils::getFileExtension("a.b/Scene.JPG"), "jpg");
    EXPECT_EQ(NumberUtils::getFileExtension("README"), "readme");
}

} // namespace
} // namespace game::utils
