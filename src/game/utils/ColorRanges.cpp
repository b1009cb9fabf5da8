/*
 * Makes wheels of random shades. Each attempt draws a saturation and a brightness, applies them to
 * a base colour and adds the result unless the wheel already contains it. getRange takes a copy of
 * this colour as the base, so the hue carries over, while getFullRange draws a new base for each
 * attempt. The named variants are fixed pairs of percentage ranges handed to getRange.
 */
#include "game/utils/ColorWheel.hpp"
#include "runtime/core/Random.hpp"

#include <cmath>

namespace game::utils {
namespace {

// Equal bounds give that very value, and bounds in reverse order work too, counting down from
// `low`.
double draw(Color::Range range) {
    return runtime::core::random() * (range.high - range.low) + range.low;
}

/// Tries `count` times, leaving out repeats.
template <class MakeBase>
ColorWheel randomShades(Color::Range saturation, Color::Range brightness, int count, MakeBase makeBase) {
    ColorWheel wheel;
    for (int i = 0; i < count; ++i) {
        // Saturation is drawn first, then brightness, then whatever makeBase draws; another order
        // would hand the same random numbers to different values.
        const double s = draw(saturation);
        const double b = draw(brightness);
        // The setters return a reference to the temporary base, so the shade has to be a copy and
        // not a reference.
        const Color shade = makeBase().setSaturation(s).setBrightness(b);
        // A repeat uses up its attempt and is not drawn again, so the wheel can end up shorter
        // than `count`.
        if (!wheel.contains(shade))
            wheel.addColor(shade);
    }
    return wheel;
}

} // namespace

ColorWheel Color::getRange(Range saturation, Range brightness, int count) const {
    // The setters change their colour in place, so each attempt needs its own copy to leave this
    // colour as it is.
    return randomShades(saturation, brightness, count, [this] { return copy(); });
}

ColorWheel Color::getFullRange(const std::array<Rgb, 2>& color, Range saturation, Range brightness, int count) {
    return randomShades(saturation, brightness, count, [&] {
        Rgb channels;
        // Each channel is drawn independently of the others, so the bases are not confined to a
        // blend of the two colours. A negative draw loses its sign: -20 becomes 20.
        for (const auto channel : {&Rgb::red, &Rgb::green, &Rgb::blue})
            channels.*channel = std::abs(draw({color[0].*channel, color[1].*channel}));
        return Color(channels);
    });
}

ColorWheel Color::toLight(int count) const {
    return getRange({30, 70}, {90, 100}, count);
}

ColorWheel Color::toLightBlack(int count) const {
    // Shares its saturation range with toLight; only the brightness is lower.
    return getRange({30, 70}, {15, 30}, count);
}

ColorWheel Color::toDark(int count) const {
    return getRange({70, 100}, {15, 40}, count);
}

ColorWheel Color::toDarkWhite(int count) const {
    return getRange({70, 100}, {50, 75}, count);
}

ColorWheel Color::toBright(int count) const {
    return getRange({80, 100}, {80, 100}, count);
}

ColorWheel Color::toWeak(int count) const {
    return getRange({15, 30}, {70, 100}, count);
}

ColorWheel Color::toWeakBlack(int count) const {
    // The brightness is fixed at 20, so these shades differ in saturation alone.
    return getRange({15, 30}, {20, 20}, count);
}

ColorWheel Color::toNeutral(int count) const {
    return getRange({25, 35}, {30, 70}, count);
}

ColorWheel Color::toNeutralBlack(int count) const {
    // Here too only the saturation varies, with the brightness fixed at 15.
    return getRange({25, 35}, {15, 15}, count);
}

ColorWheel Color::toNeutralWhite(int count) const {
    return getRange({25, 35}, {90, 100}, count);
}

ColorWheel Color::toFresh(int count) const {
    return getRange({40, 80}, {80, 100}, count);
}

ColorWheel Color::toFreshBlack(int count) const {
    return getRange({40, 80}, {5, 30}, count);
}

ColorWheel Color::toSoft(int count) const {
    return getRange({20, 30}, {60, 90}, count);
}

ColorWheel Color::toSoftBlack(int count) const {
    return getRange({20, 30}, {5, 15}, count);
}

ColorWheel Color::toHard(int count) const {
    return getRange({90, 100}, {40, 100}, count);
}

ColorWheel Color::toWarm(int count) const {
    // The hue is not moved towards red or yellow: a blue stays blue.
    return getRange({60, 90}, {40, 90}, count);
}

ColorWheel Color::toWarmWhite(int count) const {
    return getRange({60, 90}, {80, 100}, count);
}

ColorWheel Color::toWarmBlack(int count) const {
    // One fixed brightness again, with the saturation range of the other two warm variants.
    return getRange({60, 90}, {20, 20}, count);
}

ColorWheel Color::toCool(int count) const {
    return getRange({5, 20}, {90, 100}, count);
}

ColorWheel Color::toCoolWhite(int count) const {
    // The upper half of toCool's brightness range, with the same low saturation.
    return getRange({5, 20}, {95, 100}, count);
}

ColorWheel Color::toIntense(int count) const {
    return getRange({90, 100}, {80, 100}, count);
}

ColorWheel Color::toIntenseBlack(int count) const {
    return getRange({90, 100}, {20, 35}, count);
}

} // namespace game::utils
