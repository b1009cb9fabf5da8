#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

// The stonework and furniture of an old church.

constexpr Material limestone = sandstone.coloured(rgb(0xc0b4a8)).mossy(0.14F);
constexpr Material carvedStone = limestone.coloured(rgb(0xd8ccbc)).varied(0.12F);

/// Half the width of a pointed arch at a height above its springing.
float lancetWidth(float half, float rise);
/// The voussoirs of a pointed arch.
void pointedArch(Stage& stage, Vec3 springing, float half, float stone, float depth);
/// A pier of clustered shafts, with a capital if it is whole. Returns the middle of its top.
Vec3 clusteredPier(Stage& stage, Vec3 foot, float height, bool whole);
/// A marble angel on a plinth, who holds out a book.
void readingAngel(Stage& stage, Vec3 foot);
void pew(Stage& stage, Vec3 base, Turn turn);

} // namespace art::scenes
