#pragma once

#include <random>

namespace art::sound {

/// Random numbers that are the same in every bake.
class Chance {
public:
    explicit Chance(unsigned seed) : engine_(seed) {}

    double between(double low, double high) { return low + (high - low) * engine_() / std::mt19937::max(); }

private:
    std::mt19937 engine_;
};

} // namespace art::sound
