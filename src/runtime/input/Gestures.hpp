#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/core/Geometry.hpp"
#include "runtime/core/Handle.hpp"

namespace runtime::display {
class Node;
}

/// Gestures on a node and its descendants. Each lasts until its handle is cancelled or the node or the callback's owner
/// goes. Everything is measured in stage pixels.
namespace runtime::input {

struct Tap {
    core::Point location;
};

struct Swipe {
    /// From where the finger went down.
    core::Point offset;
};

/// One update of a pan or a pinch.
struct TransformStep {
    /// The centre of the touches.
    core::Point location;
    /// How far that centre has moved, and by what factor the touches have spread, since the previous update.
    core::Point offset;
    double scale = 1;
};

/// How far a finger may slip and still be tapping: about two millimetres.
double touchSlop();

/// One finger that comes and goes without slipping, lingering or being claimed.
core::Handle listenForTaps(display::Node* node, core::Callback<Tap> callback);
/// One finger that travels a clear distance. Reported once, while it is still down; it claims the touch.
core::Handle listenForSwipes(display::Node* node, core::Callback<Swipe> callback);
/// One finger that drags beyond the slop, or several that move. It claims the touches.
core::Handle listenForTransforms(display::Node* node, core::Callback<TransformStep> callback);

} // namespace runtime::input
