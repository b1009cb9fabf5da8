#pragma once

#include "art/bake/Cookbook.hpp"

namespace art::fonts {

/// Copies the game's fonts and hyphenation patterns, with their licences, out of the installed packages.
void addRecipes(bake::Cookbook& cookbook);

} // namespace art::fonts
