#pragma once

#include "tools/drive/Driver.hpp"

namespace tools::monkey {

/// Something on the screen that listens for touches, and a point at which a finger reaches it.
struct Target {
    /// Its class, its name and its first text.
    std::string description;
    runtime::core::Point point;
};

/// Those that nothing covers, in drawing order.
std::vector<Target> targetsAmong(const std::vector<drive::ListedNode>& nodes);

/// Whether a touch at the point goes to the node or to one of its descendants.
bool reaches(runtime::core::Point point, const runtime::display::Node* node);

} // namespace tools::monkey
