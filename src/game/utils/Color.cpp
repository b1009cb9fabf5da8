/*
 * Keeps a colour as RGB channels and derives hex, hue, saturation and brightness from them on
 * demand through ColorTool. The setters convert the changed HSV values back and overwrite the
 * current channels, while the rotations and blend leave this colour alone and return a new one.
 * Turning on the painter's wheel goes through a table of matching angles, read once in each
 * direction. The saved channels stay untouched by all of this until pin copies the current ones
 * over them.
 */
#include "game/utils/Color.hpp"

#include "game/utils/ColorTool.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::utils {
namespace {

/// One place on the colour circle, as the painter's wheel and as HSV measure it.
struct WheelMark {
    double ryb;
    double hue;
};

// Both columns rise from 0 to 360 without a step back, which lets convertAngle search and
// interpolate in either direction. Any new mark must keep that order.
constexpr std::array<WheelMark, 25> wheelMarks{
    {{0, 0},     {15, 8},    {30, 17},   {45, 26},   {60, 34},   {75, 41},   {90, 48},   {105, 54},  {120, 60},
     {135, 81},  {150, 103}, {165, 123}, {180, 138}, {195, 155}, {210, 171}, {225, 187}, {240, 204}, {255, 219},
     {270, 234}, {285, 251}, {300, 267}, {315, 282}, {330, 298}, {345, 329}, {360, 360}}};

/// Carries an angle from one measure to the other.
double convertAngle(double angle, double WheelMark::*from, double WheelMark::*to) {
    for (std::size_t i = 0; i + 1 < wheelMarks.size(); ++i) {
        const WheelMark& low = wheelMarks[i];
        const WheelMark& high = wheelMarks[i + 1];
        // Interpolates linearly between the two marks around the angle: 130 on the painter's wheel
        // lies between 120 and 135, so its hue is 60 + 21 * 10 / 15 = 74.
        if (low.*from <= angle && angle <= high.*from)
            return low.*to + (high.*to - low.*to) * (angle - low.*from) / (high.*from - low.*from);
    }
    return 0; // a grey, whose hue plays no part
}

// Hue is the angle round the axis, saturation the distance from it and brightness the height. A
// grey has no saturation, so its hue of -1 has no effect.
std::array<double, 3> pointInCone(const Color& color) {
    const Hsv hsv = ColorTool::convertColorRGBToHSV(color);
    const double angle = hsv.hue * std::numbers::pi / 180;
    const double radius = hsv.saturation / 100;
    return {std::cos(angle) * radius, std::sin(angle) * radius, hsv.value / 100};
}

} // namespace

Color Color::fromHex(std::uint32_t hex) {
    Color color;
    color.setValueWithHex(hex);
    return color;
}

void Color::setValueWithHex(std::uint32_t hex) {
    // Replaces only the current channels, so a later reset still returns to the ones saved before.
    current_ = ColorTool::convertToRGBfromHex(hex);
}

std::uint32_t Color::getHex() const {
    return ColorTool::convertToHexFromArray(current_);
}

double Color::getHue() const {
    return ColorTool::convertColorRGBToHSV(*this).hue;
}

double Color::getSaturation() const {
    return ColorTool::convertColorRGBToHSV(*this).saturation;
}

double Color::getBrightness() const {
    return ColorTool::convertColorRGBToHSV(*this).value;
}

Color& Color::setHue(double amount) {
    // Limits the hue instead of wrapping it: 370 becomes 360. The other two values are read from
    // the old channels before these are overwritten.
    current_ = ColorTool::convertHSVToRGB(std::clamp(amount, 0.0, 360.0), getSaturation(), getBrightness());
    return *this;
}

Color& Color::setSaturation(double amount) {
    current_ = ColorTool::convertHSVToRGB(getHue(), std::clamp(amount, 0.0, 100.0), getBrightness());
    return *this;
}

Color& Color::setBrightness(double amount) {
    current_ = ColorTool::convertHSVToRGB(getHue(), getSaturation(), std::clamp(amount, 0.0, 100.0));
    return *this;
}

Color Color::rgbRotate(double angle) const {
    return Color(ColorTool::convertHSVToRGB(getHue() - angle, getSaturation(), getBrightness()));
}

Color Color::rybRotate(double angle) const {
    // The remainder lies between -360 and 360, so adding one full turn is enough to lift a
    // negative sum. Hue 60 is 120 on the wheel; turned by -180 it is -60, then 300, which reads
    // back as hue 267.
    double ryb = convertAngle(getHue(), &WheelMark::hue, &WheelMark::ryb) + std::fmod(angle, 360);
    if (ryb < 0)
        ryb += 360;
    const double hue = convertAngle(std::fmod(ryb, 360), &WheelMark::ryb, &WheelMark::hue);
    return Color(ColorTool::convertHSVToRGB(std::fmod(hue, 360), getSaturation(), getBrightness()));
}

Color Color::blend(const Color& otherColor, double factor) const {
    const auto mixed = [&](double Rgb::*channel) {
        // A factor of 0 keeps this colour and 1 gives the other; 100 and 200 at 0.25 mix to 125.
        // Factors outside 0 to 1 overshoot, hence the limits.
        return std::clamp(current_.*channel * (1 - factor) + otherColor.current_.*channel * factor, 0.0, 255.0);
    };
    return Color(mixed(&Rgb::red), mixed(&Rgb::green), mixed(&Rgb::blue));
}

double Color::distance(const Color& c) const {
    const auto here = pointInCone(*this);
    const auto there = pointInCone(c);
    double squared = 0;
    for (std::size_t axis = 0; axis < here.size(); ++axis)
        squared += (here[axis] - there[axis]) * (here[axis] - there[axis]);
    // Two fully saturated colours of opposite hue and equal brightness are 2 apart, which halves
    // to 1.
    return std::sqrt(squared) / 2;
}

Color& Color::pin() {
    original_ = current_;
    return *this;
}

std::uint32_t Color::getOriginalHex() const {
    return ColorTool::convertToHexFromArray(original_);
}

} // namespace game::utils
