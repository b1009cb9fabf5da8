#pragma once

#include "runtime/core/Geometry.hpp"

#include <string>

namespace game::torv::vo {

/// One step of the header's tour.
struct TorvTutorialVO {
    std::string txt;
    /// Where the arrow points, in the header.
    runtime::core::Point pos;
};

} // namespace game::torv::vo
