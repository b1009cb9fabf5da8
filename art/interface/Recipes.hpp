#pragma once

#include "art/bake/Cookbook.hpp"

namespace art::interface {

/// The interface's atlases, the pictures that the game loads by themselves, and those that the content server offers.
void addRecipes(bake::Cookbook& cookbook);

} // namespace art::interface
