#pragma once

#include "art/scenes/stage/Shapes.hpp"

namespace art::scenes {

/// Patterns for `Material::patterned`. Texture positions are in metres from the middle of a shape.
namespace patterns {
/// Lines of handwriting across x and y, left out where z is above 0.5.
Vec3 writing(Vec3 at, Vec3 colour);
/// Woven borders around the origin of x and z.
Vec3 carpet(Vec3 at, Vec3 colour);
/// The colour and cream by turns along x.
Vec3 stripes(Vec3 at, Vec3 colour);
Vec3 gingham(Vec3 at, Vec3 colour);
/// The sawn end of a trunk that runs along y.
Vec3 growthRings(Vec3 at, Vec3 colour);
/// Painted bands around pottery.
Vec3 bands(Vec3 at, Vec3 colour);
Vec3 weave(Vec3 at, Vec3 colour);
} // namespace patterns

constexpr Material oak{Surface::Wood, rgb(0x7a5a40)};
constexpr Material darkWood{Surface::Wood, rgb(0x4e3a2e)};
constexpr Material paleWood{Surface::Wood, rgb(0xa67c50)};
constexpr Material bark{Surface::Bark, rgb(0x7a5a40), 0.45F};
constexpr Material endGrain = Material{Surface::Plain, rgb(0xb08850)}.patterned(patterns::growthRings);
constexpr Material granite = Material{Surface::Stone, rgb(0x80807e)}.varied(0.32F);
constexpr Material sandstone = Material{Surface::Stone, rgb(0xb4a488)}.varied(0.3F);
constexpr Material brick = Material{Surface::Stone, rgb(0xa05a40)}.varied(0.35F);
constexpr Material roofTile = Material{Surface::Stone, rgb(0xb4583a)}.varied(0.4F);
constexpr Material slate = Material{Surface::Stone, rgb(0x56687c)}.varied(0.35F);
constexpr Material plaster = Material{Surface::Plaster, rgb(0xf0dcb4)}.varied(0.04F);
constexpr Material turf = Material{Surface::Soil, rgb(0x604c32), 0.62F}.varied(0);
constexpr Material straw{Surface::Straw, rgb(0xc8a458)};
constexpr Material wicker = Material{Surface::Plain, rgb(0xb88c50)}.patterned(patterns::weave);
constexpr Material burlap{Surface::Cloth, rgb(0xb09868)};
constexpr Material twine = Material{Surface::Plain, rgb(0x9c7f50)}.withoutItems();
constexpr Material paper{Surface::Plain, rgb(0xdcc596)};
constexpr Material terracotta{Surface::Plain, rgb(0xb8663c)};
constexpr Material china{Surface::Glaze, rgb(0xe0d8c4)};
constexpr Material iron{Surface::Metal, rgb(0x484448)};
constexpr Material brass{Surface::Metal, rgb(0xc8953f)};
constexpr Material copper{Surface::Metal, rgb(0xc06c3c)};
constexpr Material water = Material{Surface::Water, rgb(0x1c6464)}.varied(0);

constexpr Material paintedWood(unsigned hex) {
    return {Surface::Wood, rgb(hex)};
}

constexpr Material cloth(unsigned hex) {
    return {Surface::Cloth, rgb(hex)};
}

/// A `strength` of 2 is a lit window.
constexpr Material glow(unsigned hex, float strength) {
    return Material{Surface::Glow, rgb(hex)}.glowing(strength).varied(0.05F);
}

} // namespace art::scenes
