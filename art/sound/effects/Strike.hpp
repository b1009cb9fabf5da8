#pragma once

#include "art/sound/signal/Clip.hpp"

#include <array>
#include <string_view>

namespace art::sound {

/// One of the ways in which a struck thing vibrates, relative to its fundamental.
struct Overtone {
    double ratio;
    double level;
    double life;
};

struct Material {
    /// A softer mallet takes longer to set it ringing.
    double attackSeconds;
    std::array<Overtone, 4> overtones;
};

constexpr Material chime{0.002, {{{1, 1, 1}, {2, 0.2, 0.55}, {3.01, 0.07, 0.3}, {4.02, 0.09, 0.18}}}};
constexpr Material rosewood{0.003, {{{1, 1, 1}, {2, 0.12, 0.5}, {3.99, 0.3, 0.25}, {9.8, 0.04, 0.08}}}};
constexpr Material woodBlock{0.0008, {{{1, 1, 1}, {1.59, 0.3, 0.5}, {2.46, 0.25, 0.35}, {3.9, 0.1, 0.2}}}};
constexpr Material coin{0.0008, {{{1, 1, 1}, {1.006, 0.3, 0.8}, {2.41, 0.3, 0.45}, {3.76, 0.12, 0.25}}}};
constexpr Material glass{0.0008, {{{1, 1, 1}, {1.47, 0.25, 0.5}, {2.32, 0.3, 0.45}, {4.25, 0.1, 0.25}}}};
constexpr Material pebble{0.001, {{{1, 1, 1}, {1.71, 0.55, 0.6}, {2.93, 0.35, 0.4}, {5.1, 0.15, 0.22}}}};

/// One stroke at a pitch such as "c6", which has died away after `seconds`.
Clip strike(const Material& material, std::string_view pitch, double seconds);

/// A row of strokes written as a phrase, each `fade` times as strong as the one before, moving from left to right.
Clip strokes(const Material& material, std::string_view phrase, double stepSeconds, double ringSeconds,
             double fade = 1);

/// A breath of noise around a frequency, which swells and dies away.
Clip puff(double hertz, double swellSeconds, double seconds);

} // namespace art::sound
