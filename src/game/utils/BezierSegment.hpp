#pragma once

#include "runtime/core/Geometry.hpp"

#include <array>
#include <optional>
#include <vector>

namespace game::utils {

/// A cubic Bezier curve from `a` to `d` with the control points `b` and `c`.
struct BezierSegment {
    /// Of t^3, t^2, t and 1.
    using Coefficients = std::array<double, 4>;

    runtime::core::Point a, b, c, d;

    /// A `t` outside 0..1 carries on along the cubic.
    runtime::core::Point getValue(double t) const;
    /// Level with the nearer end beyond either end. Not a number if the curve has no single answer within it.
    double getYForX(double x, const std::optional<Coefficients>& coefficients = {}) const;

    static double getSingleValue(double t, double a = 0, double b = 0, double c = 0, double d = 0);
    static Coefficients getCubicCoefficients(double a, double b, double c, double d);
    /// The real roots of a t^3 + b t^2 + c t + d.
    static std::vector<double> getCubicRoots(double a = 0, double b = 0, double c = 0, double d = 0);
    /// The real roots of a t^2 + b t + c.
    static std::vector<double> getQuadraticRoots(double a, double b, double c);
};

} // namespace game::utils
