#pragma once

#include "art/bake/Cookbook.hpp"

namespace art::sound {

/// The sound effects, and the menu tune of the art set that ships with the game.
void addSoundRecipes(bake::Cookbook& cookbook);

/// Performs one of `tunes()` into "menuLoop.ogg" in an art set's data folder.
bake::Recipe menuTuneRecipe(const std::string& tuneName, const std::filesystem::path& dataFolder);

} // namespace art::sound
