/*
 * Turns the share of time passed into the share of the way covered. Only the "in" curves are
 * written out; `eased` picks one by the position of the `Ease` value and mirrors it for the other
 * two sides.
 */
#include "runtime/motion/Ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace runtime::motion {
namespace {

using std::numbers::pi;

template <int Exponent>
double powerIn(double t) {
    return std::pow(t, Exponent);
}

double sineIn(double t) {
    return 1 - std::cos(t * pi / 2);
}

double expoIn(double t) {
    // At 0 this gives 2^-10, about 0.001, so the exact start relies on the check in `eased`.
    return std::exp2(10 * (t - 1));
}

double backIn(double t) {
    constexpr double overshoot = 1.70158; // swings a tenth of the way beyond the end
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three rebounds, each a quarter as high as the one before, played backwards.
double bounceIn(double t) {
    struct Arc {
        double end, apex, height;
    };
    constexpr std::array<Arc, 4> arcs{{{1, 0, 1}, {2, 1.5, 0.25}, {2.5, 2.25, 0.0625}, {2.75, 2.625, 0.015625}}};
    // Time runs backwards over the arcs: t = 0.5 gives 1.375, which falls in the second arc, and
    // the height is 0.25 - 0.125² = 0.234.
    const double time = (1 - t) * arcs.back().end;
    for (const Arc& arc : arcs)
        if (time < arc.end)
            return arc.height - (time - arc.apex) * (time - arc.apex);
    return 0;
}

double elasticIn(double t) {
    constexpr double period = 0.3;
    return expoIn(t) * std::cos((t - 1) * 2 * pi / period);
}

/// In the order of the families of `Ease`.
constexpr std::array<double (*)(double), 9> inCurves{powerIn<2>, powerIn<3>, powerIn<4>, powerIn<5>, sineIn,
                                                     expoIn,     backIn,     bounceIn,   elasticIn};

enum class Side { In, Out, InOut };
constexpr int sides = 3;
// Fails to compile if a family is added to only one of the two lists.
static_assert(inCurves.size() * sides == static_cast<int>(Ease::Linear));

} // namespace

double eased(Ease ease, double progress) {
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    if (ease == Ease::Linear)
        return progress;
    // `CubicInOut` is 5, so 5 / 3 = 1 selects `powerIn<3>` and 5 % 3 = 2 selects `InOut`.
    const auto in = inCurves[static_cast<int>(ease) / sides];
    const auto side = static_cast<Side>(static_cast<int>(ease) % sides);
    if (side == Side::In)
        return in(progress);
    if (side == Side::Out)
        return 1 - in(1 - progress);
    // Two half-size copies, the second turned round: `CubicInOut` gives 0.5³ / 2 = 0.0625 at 0.25
    // and 0.9375 at 0.75.
    return progress < 0.5 ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

} // namespace runtime::motion
