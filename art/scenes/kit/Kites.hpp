#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

/// A quartered paper kite that faces -z, with its spars crossing at `centre` and a tail of bows `tail` times as long
/// as itself.
void kite(Stage& stage, Vec3 centre, float height, Turn turn, Vec3 first, Vec3 second, float tail = 2);
/// A flat ribbon along a path, turned towards the eye.
void streamer(Stage& stage, const Path& path, float width, Vec3 colour);

} // namespace art::scenes
