#pragma once

#include "art/scenes/items/Item.hpp"

#include <span>

namespace art::scenes {

/// Everything that can be hidden.
std::span<const Item> catalogue();

/// Throws when there is no such item.
const Item& itemNamed(std::string_view name);

} // namespace art::scenes
