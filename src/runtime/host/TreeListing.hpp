#pragma once

#include "runtime/core/Geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace runtime::display {
class Node;
class Stage;
} // namespace runtime::display

namespace runtime::host {

/// What a node looked like when the tree was listed.
struct ListedNode {
    /// Good until the next frame.
    display::Node* node = nullptr;
    std::string className;
    std::string name;
    /// An index into the list, or -1.
    int parent = -1;
    core::Rect bounds;
    /// With that of its ancestors multiplied in.
    double alpha = 1;
    std::optional<std::string> text;
    std::optional<std::string> texture;
};

/// Every visible node in drawing order, on the screen or not, the native layer last.
std::vector<ListedNode> listTree(const display::Stage& stage);

/// The name of a node's class, without its namespace.
const std::string& classNameOf(const display::Node& node);

} // namespace runtime::host
