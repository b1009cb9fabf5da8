#pragma once

#include "art/bake/Cookbook.hpp"
#include "art/scenes/sets/ArtSet.hpp"

namespace art::scenes {

/// The set that ships with the game, its narration and launch pictures, and the icons of all sets.
void addRecipes(bake::Cookbook& cookbook);

/// A set's synopsis and stories read aloud, in `folder`.
void addNarration(bake::Cookbook& cookbook, const ArtSet& set, const std::filesystem::path& folder);

/// One set's scenes, data and start-up pictures, below `folder`. Its menu tune is `sound::menuTuneRecipe`'s to make.
void addSetRecipes(bake::Cookbook& cookbook, const ArtSet& set, const std::filesystem::path& folder);

} // namespace art::scenes
