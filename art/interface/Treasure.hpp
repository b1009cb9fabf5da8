#pragma once

#include "art/interface/kit/Canvas.hpp"
#include "art/picture/Atlas.hpp"

/// Coins and gems: at rest for other drawings, and as the frames of half a turn for the game.
namespace art::interface {

enum class Gem { ruby, emerald, sapphire, amethyst, topaz };

/// A gem `size` across, on the origin and turned about its upright axis.
Shape gem(Gem kind, double size, double degrees = 0);

/// The face of a coin, on the origin. The emblem is drawn for a coin 100 across.
Shape coinFace(Style (*metal)(double), const Shape& emblem, double size);

void addCoinFrames(picture::Atlas& atlas);
void addGemFrames(picture::Atlas& atlas);

} // namespace art::interface
