/*
 * Builds the matrix that places a container in space, and flags it as having depth while any value
 * that can take it out of the plane is not zero.
 */
#include "runtime/display/Sprite3D.hpp"

namespace runtime::display {

using render::Matrix3D;
using render::Vector3;

Matrix3D Sprite3D::transform() const {
    const double cosX = std::cos(rotationX_), sinX = std::sin(rotationX_);
    const double cosY = std::cos(rotationY_), sinY = std::sin(rotationY_);
    const double cosZ = std::cos(rotation()), sinZ = std::sin(rotation());
    const Matrix3D scaling{{scaleX(), 0, 0}, {0, scaleY(), 0}};
    const Matrix3D aboutX{{1, 0, 0}, {0, cosX, sinX}, {0, -sinX, cosX}};
    const Matrix3D aboutY{{cosY, 0, -sinY}, {0, 1, 0}, {sinY, 0, cosY}};
    const Matrix3D aboutZ{{cosZ, sinZ, 0}, {-sinZ, cosZ, 0}};

    // The rightmost factor acts first, so the scale applies along the sprite's own axes, before
    // any turn.
    Matrix3D matrix = aboutZ * aboutY * aboutX * scaling;
    // Puts the pivot, once scaled and turned, exactly at x, y and z.
    matrix.origin = Vector3{x(), y(), z_} - matrix.direction({pivotX(), pivotY(), pivotZ_});
    return matrix;
}

void Sprite3D::placeInDepth(double& field, double value) {
    place(field, value);
    setHasDepth(z_ != 0 || pivotZ_ != 0 || rotationX_ != 0 || rotationY_ != 0);
}

} // namespace runtime::display
