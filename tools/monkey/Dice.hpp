#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace tools::monkey {

/// A tool's own source of chance, which leaves the game's alone.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : bits_(seed) {}

    std::size_t below(std::size_t bound) { return bits_() % bound; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(bits_() >> 11) * 0x1p-53;
    }

    const auto& among(const auto& choices) { return choices[below(std::size(choices))]; }

    /// One of the choices, as likely as its member `weight` says.
    const auto& byWeight(const auto& choices) {
        double total = 0;
        for (const auto& choice : choices)
            total += choice.weight;
        double left = between(0, total);
        for (const auto& choice : choices)
            if ((left -= choice.weight) < 0)
                return choice;
        return choices[0];
    }

private:
    std::mt19937_64 bits_;
};

} // namespace tools::monkey
