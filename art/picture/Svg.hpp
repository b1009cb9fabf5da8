#pragma once

#include "art/picture/Picture.hpp"

#include <string_view>

namespace art::picture {

/// Draws an SVG document so that its view box fits a picture of the given size. Throws if it cannot be parsed.
Picture rasteriseSvg(std::string_view document, int width, int height);

} // namespace art::picture
