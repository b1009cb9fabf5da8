#pragma once

#include "art/scenes/core/Vec3.hpp"

#include <cstdint>

namespace art::scenes {

/// Decides the grain of a material and how it takes the light.
enum class Surface : std::uint8_t {
    Plain,
    Wood,
    Bark,
    Stone,
    Plaster,
    Soil,
    Straw,
    Cloth,
    Leaf, ///< Thin and translucent. Holds no items, and `Stage::pick` sees through it.
    Glaze,
    Glass,
    Metal,
    Water,
    Snow,
    Glow, ///< Shines by itself and casts no shadow, so a lamp can stand inside it.
};

/// A pattern: the colour at a texture position, given the material's own colour.
using Pattern = Vec3 (*)(Vec3 position, Vec3 colour);

struct Material {
    Surface surface = Surface::Plain;
    Vec3 colour = 0.5;
    /// 0.2 gives patches on top, 0.6 covers nearly all that faces up.
    float moss = 0;
    float glow = 0;
    /// How far each shape's colour strays from `colour`.
    float variation = 0.18F;
    bool holdsItems = true;
    Pattern pattern = nullptr;

private:
    // Defined ahead of its callers, or Clang 14 cannot use them in constants.
    template <class Value>
    constexpr Material with(Value Material::*member, Value value) const {
        Material copy = *this;
        copy.*member = value;
        return copy;
    }

public:
    constexpr Material coloured(Vec3 value) const { return with(&Material::colour, value); }
    constexpr Material mossy(float value) const { return with(&Material::moss, value); }
    constexpr Material glowing(float value) const { return with(&Material::glow, value); }
    constexpr Material varied(float value) const { return with(&Material::variation, value); }
    constexpr Material patterned(Pattern value) const { return with(&Material::pattern, value); }
    constexpr Material withoutItems() const { return with(&Material::holdsItems, false); }
};

} // namespace art::scenes
