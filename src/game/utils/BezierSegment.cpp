/*
 * Evaluates a cubic Bezier segment and inverts it: given an x, getYForX finds the parameter t at
 * which the curve has that x and returns the y there. For this the x coordinates become polynomial
 * coefficients, the wanted x moves into the constant term, and the real roots are the candidates
 * for t. The cubic solver hands over to the quadratic one, and that to the linear case, when the
 * leading coefficient is zero.
 */
#include "game/utils/BezierSegment.hpp"

#include <algorithm>
#include <limits>
#include <numbers>

namespace game::utils {

runtime::core::Point BezierSegment::getValue(double t) const {
    return {getSingleValue(t, a.x, b.x, c.x, d.x), getSingleValue(t, a.y, b.y, c.y, d.y)};
}

double BezierSegment::getYForX(double x, const std::optional<Coefficients>& coefficients) const {
    constexpr double margin = 1e-16;
    // The curve may run from right to left, in which case the comparisons with both ends are
    // reversed.
    const bool rightwards = a.x < d.x;
    if (rightwards ? x <= a.x + margin : x >= a.x + margin)
        return a.y;
    if (rightwards ? x >= d.x - margin : x <= d.x - margin)
        return d.y;

    // These depend only on the four x coordinates, so a caller asking for many x on one segment
    // can compute them once and pass them in.
    const Coefficients k = coefficients.value_or(getCubicCoefficients(a.x, b.x, c.x, d.x));
    const std::vector<double> roots = getCubicRoots(k[0], k[1], k[2], k[3] - x);
    double t = roots.empty() ? 0 : roots.front();
    if (roots.size() > 1) {
        const auto within = std::ranges::find_if(roots, [](double root) { return root >= 0 && root <= 1; });
        t = within == roots.end() ? std::numeric_limits<double>::quiet_NaN() : *within;
    }
    return getSingleValue(t, a.y, b.y, c.y, d.y);
}

double BezierSegment::getSingleValue(double t, double a, double b, double c, double d) {
    // Works with offsets from `a`, so t = 0 gives exactly `a`. For 0, 0, 1, 1 and t = 0.5 it is
    // (0.25 + 0.75) * 0.5 = 0.5.
    return (t * t * (d - a) + 3 * (1 - t) * (t * (c - a) + (1 - t) * (b - a))) * t + a;
}

BezierSegment::Coefficients BezierSegment::getCubicCoefficients(double a, double b, double c, double d) {
    return {-a + 3 * b - 3 * c + d, 3 * a - 6 * b + 3 * c, -3 * a + 3 * b, a};
}

std::vector<double> BezierSegment::getCubicRoots(double a, double b, double c, double d) {
    if (a == 0 || std::isnan(a))
        return getQuadraticRoots(b, c, d);
    // The formulas for q and r hold only for a leading coefficient of 1.
    b /= a;
    c /= a;
    d /= a;
    const double q = (b * b - 3 * c) / 9;
    const double r = (2 * b * b * b - 9 * b * c + 27 * d) / 54;
    const double discriminant = q * q * q - r * r;

    if (discriminant < 0) {
        const double root = std::cbrt(std::sqrt(-discriminant) + std::abs(r));
        const int sign = (r > 0) - (r < 0);
        return {-sign * (root + q / root) - b / 3};
    }
    // Here r is zero too, so all three roots coincide; going on would divide by zero.
    if (q == 0)
        return {-b / 3};
    // Rounding can push the ratio just past 1, where acos has no value.
    const double theta = std::acos(std::clamp(r / std::sqrt(q * q * q), -1.0, 1.0));
    const auto root = [&](int k) {
        return -2 * std::sqrt(q) * std::cos((theta + 2 * std::numbers::pi * k) / 3) - b / 3;
    };
    // Not in ascending order: t^3 - 6t^2 + 11t - 6 gives 1, 3, 2.
    return {root(0), root(1), root(2)};
}

std::vector<double> BezierSegment::getQuadraticRoots(double a, double b, double c) {
    if (a == 0)
        return b == 0 ? std::vector<double>() : std::vector{-c / b};
    const double discriminant = b * b - 4 * a * c;
    const double middle = -b / (2 * a);
    if (discriminant < 0)
        return {};
    if (discriminant == 0)
        return {middle};
    const double reach = std::sqrt(discriminant) / (2 * a);
    return {middle - reach, middle + reach};
}

} // namespace game::utils
