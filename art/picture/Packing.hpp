#pragma once

#include "art/picture/Picture.hpp"

#include <optional>

namespace art::picture {

struct Packing {
    int width = 0;
    int height = 0;
    /// The boxes in the order given, each moved to its place.
    std::vector<Rect> places;
};

/// Places boxes without overlap on a small sheet with no side above `maxSide`; nothing if they do not fit.
std::optional<Packing> pack(const std::vector<Rect>& boxes, int maxSide);

} // namespace art::picture
