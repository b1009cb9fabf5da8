/*
 * Steps a multiplicative generator and shapes its output into ranges and whole numbers. `random`
 * is where the state advances; `float_` calls it once and `integer` goes through `float_`, so
 * equal seeds and equal calls give equal results.
 */
#include "game/utils/Rndm.hpp"

#include "game/PerGame.hpp"
#include "game/utils/NumberUtils.hpp"

#include <cmath>

namespace game::utils {
namespace {

constexpr std::uint64_t multiplier = 16807;
constexpr std::uint64_t modulus = 2147483647;
constexpr double offset = 2.33e-10; // keeps a state of 0 from giving 0

Rndm& sharedGenerator = perGame<Rndm>();

} // namespace

Rndm& Rndm::instance() {
    return sharedGenerator;
}

double Rndm::random() {
    // The product needs 64 bits, as a 32-bit state times the multiplier overflows 32. Seed 1 steps
    // to 16807, then to 282475249.
    currentSeed_ = static_cast<std::uint32_t>(currentSeed_ * multiplier % modulus);
    return currentSeed_ / static_cast<double>(modulus) + offset;
}

double Rndm::float_(double min, double max) {
    // With one argument, that argument becomes the upper bound and 0 the lower: `float_(5)` runs
    // from 0 to 5.
    if (std::isnan(max))
        max = std::exchange(min, 0);
    return random() * (max - min) + min;
}

std::int32_t Rndm::integer(double min, double max) {
    return NumberUtils::toInt32(std::floor(float_(min, max)));
}

} // namespace game::utils
