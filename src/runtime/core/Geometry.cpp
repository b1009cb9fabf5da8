/*
 * Computes the overlap and the common bounds of two rectangles from their edges.
 */
#include "runtime/core/Geometry.hpp"

#include <algorithm>

namespace runtime::core {

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect overlap{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Spans 0 to 10 and 15 to 20 give a width of 10 - 15 = -5, which becomes a zero rectangle.
    return overlap.empty() ? Rect{} : overlap;
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

} // namespace runtime::core
