#pragma once

#include "art/picture/Picture.hpp"

#include <string_view>

namespace art::interface {

/// A game's name in gold among ivy, over a ribbon with its subtitle. The picture is transparent around them and half as
/// high as it is wide. A recipe that draws it calls `addIngredients`.
picture::Picture title(std::string_view name, std::string_view subtitle, int width);

} // namespace art::interface
