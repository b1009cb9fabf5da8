/*
 * Declares the conversions between pictures of byte pixels and the float images of scenes.
 */
#pragma once

#include "art/picture/Picture.hpp"
#include "art/scenes/core/Image.hpp"

namespace art::scenes {

Image toImage(const picture::Picture& picture);
picture::Picture toPicture(const Image& image);

} // namespace art::scenes
