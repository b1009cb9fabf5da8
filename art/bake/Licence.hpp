#pragma once

#include "art/bake/Recipe.hpp"

namespace art::bake {

/// Copies a package's licence text into "licences", for a package whose material ends up in the game.
Recipe licenceRecipe(const Package& package);

} // namespace art::bake
