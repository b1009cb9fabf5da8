/*
 * Checks the generator by its internal state as well as its results, so that a draw that takes an
 * extra step or rounds differently shows up.
 */
#include "game/utils/Rndm.hpp"

#include <gtest/gtest.h>

namespace game::utils {
namespace {

TEST(Rndm, GivesThePublishedSequence) {
    Rndm generator;
    // From seed 1 each state is the last one times 16807, modulo 2147483647: 16807 * 16807 =
    // 282475249.
    for (const std::uint32_t state : {16807, 282475249, 1622650073, 984943658, 1144108930}) {
        EXPECT_EQ(generator.random(), state / 2147483647.0 + 2.33e-10);
        EXPECT_EQ(generator.currentSeed(), state);
    }
    // Five draws are done, so this ends after the 10,000th.
    for (int step = 5; step < 10'000; ++step)
        generator.random();
    EXPECT_EQ(generator.currentSeed(), 1043618065u);

    generator.setSeed(1);
    // The upper bound is excluded: the third draw, about 0.756, doubles to 1.51 and gives 1.
    for (const int expected : {0, 0, 1, 0, 1})
        EXPECT_EQ(generator.integer(0, 2), expected);
}

TEST(Rndm, EveryDrawTakesOneStep) {
    Rndm generator;
    EXPECT_EQ(generator.bit(), 1);
    EXPECT_EQ(generator.sign(0.1), -1);
    EXPECT_EQ(generator.integer(5, 14), 11);
    EXPECT_NEAR(generator.float_(5), 2.2932506, 1e-6);
    EXPECT_FALSE(generator.boolean());
    EXPECT_EQ(generator.currentSeed(), 1144108930u);
}

TEST(Rndm, SeedsWrapAndAreNotReduced) {
    // Seeds wrap to 32 bits but keep multiples of the modulus: 2147483648 is one more than it, so
    // it steps as 1 would, while the modulus itself steps to 0.
    const struct {
        std::int64_t given;
        std::uint32_t seed;
        std::uint32_t nextState;
    } cases[] = {{2147483648, 2147483648, 16807}, {-1, 4294967295, 16807}, {2147483647, 2147483647, 0}, {0, 0, 0}};
    for (const auto& [given, seed, nextState] : cases) {
        Rndm generator(given);
        EXPECT_GE(generator.random(), 2.33e-10);
        EXPECT_EQ(generator.seed(), seed);
        EXPECT_EQ(generator.currentSeed(), nextState);
    }
}

} // namespace
} // namespace game::utils
