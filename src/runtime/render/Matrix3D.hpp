#pragma once

#include "runtime/core/Geometry.hpp"

namespace runtime::render {

/// x runs right, y down and z away from the viewer.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    bool operator==(const Vector3&) const = default;
};

/// An affine transform of space, given by where it takes the three axes and the origin.
struct Matrix3D {
    Vector3 xAxis{1, 0, 0};
    Vector3 yAxis{0, 1, 0};
    Vector3 zAxis{0, 0, 1};
    Vector3 origin;

    Vector3 direction(Vector3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    Vector3 operator*(Vector3 point) const { return direction(point) + origin; }
    /// Applies `inner` first.
    Matrix3D operator*(const Matrix3D& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), direction(inner.zAxis), *this * inner.origin};
    }

    /// Not finite when the transform flattens space.
    Matrix3D inverted() const;
};

/// Where the line from `eye` through `point` meets the plane z = 0.
core::Point projectOntoPlane(Vector3 eye, Vector3 point);

} // namespace runtime::render
