/*
 * Converts the size asked for along the longer side into the width that image() takes: a 384 by
 * 768 icon at size 100 becomes 50 wide.
 */
#include "art/interface/kit/Cutout.hpp"

#include "art/icons/Icons.hpp"

#include <algorithm>

namespace art::interface {

Shape cutout(std::string_view name, double size) {
    constexpr int pixels = 768;
    const picture::Picture icon = icons::draw(name, pixels);
    return image(icon, size * icon.width() / std::max(icon.width(), icon.height()));
}

} // namespace art::interface
