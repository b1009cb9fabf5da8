#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

// What a family keeps and no longer uses.

constexpr Material roseSilk = cloth(0xc87c84), linen = cloth(0xe0d0b4);

/// Each returns the middle of its top.
Vec3 hatBox(Stage& stage, Vec3 base, float radius, unsigned colour);
Vec3 valise(Stage& stage, Vec3 base, Vec3 size, float yaw, unsigned colour);
/// A dressmaker's dummy in a flounced skirt.
void dressForm(Stage& stage, Vec3 base);
/// Faces -x before it is turned.
void rockingHorse(Stage& stage, Vec3 base, float yaw);
void dollsHouse(Stage& stage, Vec3 base);
void gramophone(Stage& stage, Vec3 base);
/// Hangs from a chain a little longer than itself.
void birdcage(Stage& stage, Vec3 base, float height);

} // namespace art::scenes
