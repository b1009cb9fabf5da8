#pragma once

#include "art/picture/Picture.hpp"
#include "art/scenes/core/Image.hpp"

#include <string_view>

namespace art::scenes {

/// A start-up picture: the painting cut to size, with the title in its top third, above where the menu begins.
picture::Picture cover(const Image& painting, std::string_view title, std::string_view subtitle, int width, int height);

/// A square from around a scene pixel, for the chooser's tile.
picture::Picture setIcon(const Image& painting, Vec3 focus);

} // namespace art::scenes
