#pragma once

#include "art/picture/Picture.hpp"
#include "art/scenes/output/Scene.hpp"

/// What an artist checks a scene with.
namespace art::scenes::inspection {

/// The scene with a grid of pixel positions, a dot for each spot, and a named frame around each item: green for a quick
/// find, yellow for a middling one and red for a hard one.
picture::Picture overlay(const Scene& scene);

/// A line for each item, the items of the hand that were passed over, and the faults.
std::string report(const Scene& scene, const Hand& hand);

} // namespace art::scenes::inspection
