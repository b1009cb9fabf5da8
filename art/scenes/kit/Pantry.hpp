#pragma once

#include "art/scenes/kit/Wares.hpp"

namespace art::scenes {

/// A slashed loaf that lies along x; equal sizes give a round one.
void crustyLoaf(Stage& stage, Vec3 base, float length, float width, Turn turn = {});
/// A copper pan that hangs by its handle and shows its bottom.
void hangingPan(Stage& stage, Vec3 hook, float radius);
/// A plait of onions or the like.
void bulbString(Stage& stage, Vec3 hook, float length, unsigned colour);
/// Preserves under a cloth cap.
void jamJar(Stage& stage, Vec3 base, float height);
/// A basket heaped with round fruit of radius `size`.
void fruitBasket(Stage& stage, Vec3 base, float radius, float size, unsigned colour);
/// A jug of flowers.
void posy(Stage& stage, Vec3 base, float height, unsigned colour);
/// A chequered cloth that lies on a top and hangs over its front edge, whose middle is `edge`.
void drapedCloth(Stage& stage, Vec3 edge, float width, float depth, float drop, unsigned colour);

} // namespace art::scenes
