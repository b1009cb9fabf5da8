#pragma once

#include "art/interface/kit/Shape.hpp"

#include <limits>

/// Writing in the game's typefaces, `size` to the em, with the middle of its ink on the origin.
namespace art::interface {

/// Written smaller if it would be wider than `room`.
Shape script(std::string_view text, double size, double room = std::numeric_limits<double>::max());
Shape print(std::string_view text, double size);

/// The signs of the icon font that the pictures use.
enum class Sign : char32_t {
    bolt = 0xF0E7,
    cog = 0xF013,
    friends = 0xF0C0,
    hourglass = 0xF252,
    picture = 0xF03E,
    shuffle = 0xF074,
    turningArrows = 0xF021,
};

Shape sign(Sign which, double size);

} // namespace art::interface
