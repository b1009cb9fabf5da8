#pragma once

#include "runtime/core/Service.hpp"

#include <cstdint>

namespace runtime::core {

/// The one source of chance. A seed gives the same numbers with every compiler. Not for secrets.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next() {
        // SplitMix64, of which a double takes the top 53 bits.
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state_;
};

/// Uniform in [0, 1). Draw in a statement of its own: the order of a call's arguments is up to the compiler.
inline double random() {
    return Random::current().next();
}

} // namespace runtime::core
