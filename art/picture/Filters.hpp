#pragma once

#include "art/picture/Picture.hpp"

/// Resampling. Colours are weighted by alpha, so transparent pixels never tint an edge.
namespace art::picture {

/// The picture at another size, through a Catmull-Rom filter.
Picture resized(const Picture& source, int width, int height);

/// A Gaussian blur with a standard deviation of `sigma` pixels. The edge pixels are taken to continue outwards.
Picture blurred(const Picture& source, float sigma);

/// The same blur, in place, for a single channel of `width` columns.
void blur(std::vector<float>& plane, int width, float sigma);

} // namespace art::picture
