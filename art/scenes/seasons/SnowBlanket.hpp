#pragma once

#include "art/scenes/seasons/Dresser.hpp"

namespace art::scenes {

constexpr Material freshSnow = Material{Surface::Snow, {0.82, 0.86, 0.93}}.varied(0);

/// Lays a thickness of snow on all that is open to the sky, and hangs icicles from its edges.
void laySnow(Dresser& dresser);

} // namespace art::scenes
