#pragma once

#include "art/scenes/core/Image.hpp"
#include "art/scenes/stage/Model.hpp"

namespace art::scenes {

/// Paints smoke, sparks and flames into the linear light, behind whatever is nearer. Flames look the same
/// at any `exposure`.
void paintSprites(Image& light, const Grid<float>& depth, const Model& model, float exposure);

/// Paints what the mood has drifting or falling outdoors, and dust indoors.
void paintWeather(Image& light, const Grid<float>& depth, const Model& model);

} // namespace art::scenes
