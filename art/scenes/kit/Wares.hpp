#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

// Each of these picks its own shape and colour from where it stands.

/// A stoppered bottle, flask or jar; with `glowing` near 1 it holds a potion.
void bottle(Stage& stage, Vec3 base, float height, float glowing = 0.1F);
/// A glazed jug, crock or bowl-shaped pot.
void crock(Stage& stage, Vec3 base, float height);
void bowl(Stage& stage, Vec3 base, float radius, const Material& material = china);
/// A plate that stands on its edge and leans back.
void plate(Stage& stage, Vec3 base, float radius);
/// Standing, with its spine towards -z.
void book(Stage& stage, Vec3 base, float height, float thickness, Turn turn = {});
/// Returns the middle of its top.
Vec3 bookPile(Stage& stage, Vec3 base, int count, float length);
void openBook(Stage& stage, Vec3 base, float width, Turn turn = {});
/// A written sheet that hangs from its top edge; a pitch of pi / 2 lays it flat.
void note(Stage& stage, Vec3 top, float width, float height, Turn turn = {});
/// Each returns the middle of its top.
Vec3 barrel(Stage& stage, Vec3 base, float height, const Material& material = oak);
Vec3 crate(Stage& stage, Vec3 base, Vec3 size, float yaw = 0, const Material& material = paleWood);
/// An open sack, heaped with something of the given colour.
void sack(Stage& stage, Vec3 base, float height, Vec3 contents);
void basket(Stage& stage, Vec3 base, float radius);
/// A mound of round things: fruit, loaves, coals or cannonballs.
void heap(Stage& stage, Vec3 base, float radius, Vec3 pieceRadii, const Material& material);
/// A riveted iron pot with a brew in it. Returns the middle of the brew.
Vec3 cauldron(Stage& stage, Vec3 base, float radius, const Material& brew);
/// A spoked wheel that faces -z.
void cartwheel(Stage& stage, Vec3 centre, float radius, const Material& material = oak);
void ropeCoil(Stage& stage, Vec3 base, float radius);
/// Spun in a corner, between the two edges that lead from it.
void cobweb(Stage& stage, Vec3 corner, Vec3 firstEdge, Vec3 secondEdge);

} // namespace art::scenes
