#pragma once

#include "art/interface/kit/Shape.hpp"

namespace art::interface {

/// A picture from the installed collection, centred on the origin and `size` along its longer side.
Shape cutout(std::string_view name, double size);

} // namespace art::interface
