/*
 * Converts a touch's stage positions to a node's own coordinates, and finds whether it lies on a
 * node by climbing from its target.
 */
#include "runtime/input/Touch.hpp"

#include "runtime/display/Sprite.hpp"

namespace runtime::input {

core::Point Touch::locationIn(const display::Node* space) const {
    return space->globalToLocal(position);
}

core::Point Touch::previousLocationIn(const display::Node* space) const {
    return space->globalToLocal(previousPosition);
}

bool Touch::isTouching(const display::Node* node) const {
    // Without a target the answer is false.
    for (const display::Node* touched = target; touched; touched = touched->parent())
        if (touched == node)
            return true;
    return false;
}

} // namespace runtime::input
