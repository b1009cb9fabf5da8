#pragma once

#include "runtime/display/Sprite.hpp"

namespace runtime::display {

/// A container that can leave its parent's plane and is seen in the stage's perspective. z runs away from the viewer.
/// It turns about x, then y, then z (`rotation`), and is still drawn in the order of the tree.
class Sprite3D : public Sprite {
public:
    double z() const { return z_; }
    void setZ(double z) { placeInDepth(z_, z); }
    double pivotZ() const { return pivotZ_; }
    void setPivotZ(double z) { placeInDepth(pivotZ_, z); }

    /// A positive angle takes the bottom edge away from the viewer.
    double rotationX() const { return rotationX_; }
    void setRotationX(double radians) { placeInDepth(rotationX_, normalizedAngle(radians)); }
    /// A positive angle brings the right edge towards the viewer.
    double rotationY() const { return rotationY_; }
    void setRotationY(double radians) { placeInDepth(rotationY_, normalizedAngle(radians)); }

    render::Matrix3D transform() const override;

private:
    void placeInDepth(double& field, double value);

    double z_ = 0;
    double pivotZ_ = 0;
    double rotationX_ = 0;
    double rotationY_ = 0;
};

} // namespace runtime::display
