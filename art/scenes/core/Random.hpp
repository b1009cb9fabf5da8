#pragma once

#include "art/scenes/core/Vec3.hpp"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace art::scenes {

constexpr std::uint32_t scramble(std::uint32_t h) {
    h = (h ^ (h >> 16)) * 0x7feb352dU;
    h = (h ^ (h >> 15)) * 0x846ca68bU;
    return h ^ (h >> 16);
}

constexpr std::uint32_t seedOf(std::string_view text, std::uint32_t seed = 1) {
    for (const char letter : text)
        seed = scramble(seed + std::uint8_t(letter));
    return seed;
}

/// A seed from a position, to the millimetre.
inline std::uint32_t seedAt(Vec3 at) {
    std::uint32_t seed = 1;
    for (int axis = 0; axis < 3; ++axis)
        seed = scramble(seed + std::uint32_t(int(at[axis] * 1000 + 0.37F)));
    return seed;
}

/// A small repeatable random sequence. Compilers evaluate arguments and operands in different orders, so draw once
/// in a statement, or inside one pair of braces.
class Random {
public:
    explicit constexpr Random(std::uint32_t seed) : state_(scramble(seed)) {}

    float operator()(float from = 0, float to = 1) {
        state_ += 0x9e3779b9U;
        return from + (to - from) * float(scramble(state_) >> 8) * (1.0F / (1 << 24));
    }
    bool chance(float probability) { return (*this)() < probability; }
    int below(int count) { return std::min(count - 1, int((*this)(0, float(count)))); }
    float angle() { return (*this)(0, 2 * pi); }
    /// A point in the box that reaches `extent` each way from the origin.
    Vec3 within(Vec3 extent) { return Vec3{(*this)(-1, 1), (*this)(-1, 1), (*this)(-1, 1)} * extent; }

    Vec3 direction() {
        for (;;) {
            const Vec3 candidate = within(1);
            if (dot(candidate, candidate) <= 1)
                return unit(candidate);
        }
    }

    auto among(const auto& choices) { return std::data(choices)[below(int(std::size(choices)))]; }
    Vec3 colour(std::initializer_list<unsigned> palette) { return rgb(among(palette)); }

private:
    std::uint32_t state_;
};

} // namespace art::scenes
