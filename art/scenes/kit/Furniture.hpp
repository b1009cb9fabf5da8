#pragma once

#include "art/scenes/kit/Wares.hpp"

namespace art::scenes {

// Furniture stands on `base`, the middle of its footprint, and faces -z. Sizes are width, height and depth.

/// With turned legs and drawers.
void table(Stage& stage, Vec3 base, Vec3 size, const Material& material = oak);
/// Returns the middle of its seat.
Vec3 stool(Stage& stage, Vec3 base, float height, const Material& material = oak);
void chair(Stage& stage, Vec3 base, float yaw, const Material& material = oak);
void bench(Stage& stage, Vec3 base, float width, const Material& material = oak);
/// A cabinet of labelled drawers, a few of them ajar.
void drawers(Stage& stage, Vec3 base, Vec3 size, int columns, int rows, const Material& fronts);
/// A banded trunk with a rounded lid.
void trunk(Stage& stage, Vec3 base, Vec3 size, const Material& material = oak);

/// What a shelf is filled with, as weights. Each gap is a nook for an item.
struct Stock {
    float books = 1, bottles = 1, crockery = 0.3F, plates = 0, gaps = 0.5F;
};

/// Fills the line that runs `width` along +x from `left`, with `headroom` above it.
void stockShelf(Stage& stage, Vec3 left, float width, float headroom, const Stock& stock);
/// A stocked board on brackets; `centre` is the middle of its top.
void wallShelf(Stage& stage, Vec3 centre, float width, float depth, const Stock& stock, float headroom = 0.34F);
/// A stocked case with a scalloped cornice.
void bookcase(Stage& stage, Vec3 base, Vec3 size, int shelves, const Stock& stock, const Material& material = oak);

void roundRug(Stage& stage, Vec3 centre, float radius, Vec3 colour);
/// Cloth in folds that hangs from the line along +x. A `gather` of 1 or -1 ties it back to the right or the left.
void curtain(Stage& stage, Vec3 topLeft, float width, float height, const Material& material, float gather = 0);
/// A scalloped canopy that slopes out towards -z from the middle of its back edge.
void awning(Stage& stage, Vec3 back, float width, float reach, Vec3 colour);

} // namespace art::scenes
