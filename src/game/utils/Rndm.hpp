#pragma once

#include <cstdint>
#include <limits>

namespace game::utils {

/// Park and Miller's minimal standard generator. The campaign map is never stored but drawn again from its seed, so
/// every result and the one step that each call takes must stay exactly as they are.
class Rndm {
public:
    static constexpr double absent = std::numeric_limits<double>::quiet_NaN();

    /// The seed wraps modulo 2^32.
    explicit Rndm(std::int64_t seed = 1) { setSeed(seed); }
    /// The generator that everyone shares, which starts from seed 1.
    static Rndm& instance();

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::int64_t seed) { seed_ = currentSeed_ = static_cast<std::uint32_t>(seed); }
    std::uint32_t currentSeed() const { return currentSeed_; }
    /// Records the present state as the seed. The sequence carries on.
    void reset() { seed_ = currentSeed_; }

    /// Above 0 and below 1.
    double random();
    /// From `min` up to `max`; with one argument, from 0 up to it.
    double float_(double min, double max = absent);
    /// As `float_`, rounded down.
    std::int32_t integer(double min, double max = absent);
    bool boolean(double chance = 0.5) { return random() < chance; }
    int sign(double chance = 0.5) { return boolean(chance) ? 1 : -1; }
    int bit(double chance = 0.5) { return boolean(chance) ? 1 : 0; }

    /// The same operations on `instance()`.
    struct Shared {
        static std::uint32_t seed() { return instance().seed(); }
        static void setSeed(std::int64_t seed) { instance().setSeed(seed); }
        static std::uint32_t currentSeed() { return instance().currentSeed(); }
        static void reset() { instance().reset(); }
        static double random() { return instance().random(); }
        static double float_(double min, double max = absent) { return instance().float_(min, max); }
        static std::int32_t integer(double min, double max = absent) { return instance().integer(min, max); }
        static bool boolean(double chance = 0.5) { return instance().boolean(chance); }
        static int sign(double chance = 0.5) { return instance().sign(chance); }
        static int bit(double chance = 0.5) { return instance().bit(chance); }
    };

private:
    std::uint32_t seed_;
    std::uint32_t currentSeed_;
};

} // namespace game::utils
