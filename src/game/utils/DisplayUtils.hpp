#pragma once

#include "runtime/display/Node.hpp"

namespace game::utils {

/// Scales pictures to cover a rectangle or to fit inside one, keeping their proportions.
class DisplayUtils {
public:
    using Node = runtime::display::Node;
    using Rect = runtime::core::Rect;

    /// Cuts towards zero, without losing a pixel to a rounding error.
    static int wholePixels(double length);

    /// `align` is one of the codes of `Alignment`; anything else centres. With `applyTransform`, the
    /// result replaces the object's position, scale, rotation and pivot.
    static runtime::render::Matrix3D fitIntoRect(Node* displayObject, const Rect& rectangle, bool fillRect = true,
                                                 std::string_view align = "C", bool applyTransform = true);

    /// Covers `maskGFX`, centred on whole pixels. Returns the factor.
    static double resizeToFill(Node* gfx, const Rect& maskGFX);

    /// Fits inside an area at the origin, centred. Returns the factor, also when `shrinkOnly` kept it from being used.
    static double resizeToFit(Node* bmp, int maskWidth, int maskHeight, bool shrinkOnly = true);
};

} // namespace game::utils
