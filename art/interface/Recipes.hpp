#pragma once

#include "art/bake/Cookbook.hpp"

namespace art::interface {

/// The interface's atlases, the pictures that the game loads by themselves, and those that the content server offers.
void addRecipes(bake::Cookbook& cookbook);

/// Adds what the interface's drawings depend on to a recipe that uses one of them.
void addIngredients(bake::Recipe& recipe);

} // namespace art::interface
