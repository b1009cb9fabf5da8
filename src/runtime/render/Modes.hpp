#pragma once

#include <array>
#include <cstdint>

namespace runtime::render {

/// `Auto` takes the mode of the parent.
enum class BlendMode : std::uint8_t { Auto, Normal, None, Add, Multiply, Screen, Erase };

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor,
};

/// What is drawn is multiplied by `source`, what lies beneath by `destination`, and the two are added.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// The factors of a mode, for premultiplied colours.
constexpr Blend blendOf(BlendMode mode) {
    using enum BlendFactor;
    switch (mode) {
    case BlendMode::None:
        return {One, Zero};
    case BlendMode::Add:
        return {One, One};
    case BlendMode::Multiply:
        return {DestinationColor, OneMinusSourceAlpha};
    case BlendMode::Screen:
        return {One, OneMinusSourceColor};
    case BlendMode::Erase:
        return {Zero, OneMinusSourceAlpha};
    default:
        return {};
    }
}

/// A change of colour that quads can be drawn with, in place of a layer and a pass. Each of red, green and blue,
/// premultiplied, becomes the dot product of its row with the premultiplied colour, alpha included, kept between 0
/// and the alpha, which stays.
using Tone = std::array<std::array<float, 4>, 3>;
constexpr Tone plainTone{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

/// `Trilinear` is `Bilinear` for a texture without mipmaps.
enum class Smoothing : std::uint8_t { None, Bilinear, Trilinear };

} // namespace runtime::render
