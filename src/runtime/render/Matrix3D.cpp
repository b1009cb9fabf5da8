/*
 * Inverts affine transforms by cross products, and projects points along the line of sight.
 */
#include "runtime/render/Matrix3D.hpp"

namespace runtime::render {
namespace {

Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

} // namespace

Matrix3D Matrix3D::inverted() const {
    const Vector3 first = cross(yAxis, zAxis);
    const Vector3 second = cross(zAxis, xAxis);
    const Vector3 third = cross(xAxis, yAxis);
    const double scale = 1 / (xAxis.x * first.x + xAxis.y * first.y + xAxis.z * first.z);

    // The cross products over the determinant are the rows of the inverse, so each axis, a column,
    // gathers one component of all three.
    Matrix3D inverse{Vector3{first.x, second.x, third.x} * scale, Vector3{first.y, second.y, third.y} * scale,
                     Vector3{first.z, second.z, third.z} * scale};
    inverse.origin = inverse.direction(origin) * -1;
    return inverse;
}

core::Point projectOntoPlane(Vector3 eye, Vector3 point) {
    if (point.z == 0)
        return {point.x, point.y};
    // With the eye at z = -100 and the point at 100, the factor is 0.5, halfway. Equal depths
    // would divide by zero.
    const Vector3 hit = eye + (point - eye) * (eye.z / (eye.z - point.z));
    return {hit.x, hit.y};
}

} // namespace runtime::render
