#pragma once

#include "art/bake/Recipe.hpp"
#include "art/picture/Picture.hpp"

#include <string_view>

/// The installed collection of small coloured pictures: animals, tools, fruit and so on.
namespace art::icons {

/// Installed by "npm install --prefix art".
const bake::Package& package();

/// The named picture, turned clockwise, about `size` pixels across and without margins. Throws when there is none.
/// A few names, such as "bead-necklace", are pictures of the collection with some of their shapes left out.
picture::Picture draw(std::string_view name, int size, double degrees = 0);

/// Writes the collection's credit and licence text into "licences".
bake::Recipe licenceRecipe();

} // namespace art::icons
