/*
 * Builds colour schemes as wheels that begin with a copy of this colour. The companions come from
 * turning it on the painter's wheel, from shifting saturation and brightness by the rules in wrap,
 * contrasting and supporting, or from stepping towards a second colour. The changes are made on
 * copies, so this colour keeps its channels. Sums may leave the range 0 to 100, because the
 * setters limit them.
 */
#include "game/utils/ColorTool.hpp"
#include "game/utils/ColorWheel.hpp"

#include <algorithm>
#include <cmath>

namespace game::utils {
namespace {

ColorWheel wheelOf(std::initializer_list<Color> colors) {
    ColorWheel wheel;
    for (const Color& color : colors)
        wheel.addColor(color);
    return wheel;
}

/// Lowers `x` by `min`, or raises it by `plus` where that would leave it below the threshold.
double wrap(double x, double min, double threshold, double plus) {
    // wrap(80, 50, 20, 30) gives 30, but wrap(60, 50, 20, 30) gives 90, since 10 would be below
    // 20.
    return x - min < threshold ? x + plus : x - min;
}

/// Dark if the colour is brighter than the threshold, and otherwise light.
Color contrasting(const Color& color, double threshold) {
    const double b = color.getBrightness();
    // With a threshold of 40, a brightness of 80 becomes 10 + 20 = 30 and one of 20 becomes 100 -
    // 5 = 95.
    return color.copy().setBrightness(b > threshold ? 10 + b * 0.25 : 100 - b * 0.25);
}

/// A lighter and paler companion.
Color supporting(const Color& color) {
    // Saturation is squeezed into 10 to 40: 50 becomes 25.
    return color.copy().brighten(30).setSaturation(10 + color.getSaturation() * 0.3);
}

/// The complementary list with its second half turned to the hue of one entry of the split complement.
ColorWheel leaningComplementaryList(const Color& color, std::size_t splitEntry) {
    // Entry 0 is the colour itself, so `splitEntry` has to be 1 or 2.
    const double hue = color.toSplitComplementList().getAsList()[splitEntry]->getHue();
    ColorWheel wheel = color.toComplementaryList();
    // Entries 3 to 5 are the complement and its two companions; they take the new hue but keep
    // their own saturation and brightness.
    for (int i = wheel.length() / 2; i < wheel.length(); ++i)
        wheel.getAsList()[i]->setHue(hue);
    return wheel;
}

} // namespace

ColorWheel Color::toComplementList() const {
    return wheelOf({copy(), rybComplement()});
}

ColorWheel Color::toSplitComplementList() const {
    const Color complement = rybComplement();
    // Relative to this colour the two lie at 150 and 210 degrees on the painter's wheel. The left
    // and right lists pick them by this position.
    return wheelOf({copy(), complement.rybRotate(-30).brighten(10), complement.rybRotate(30).brighten(10)});
}

ColorWheel Color::toComplementaryList() const {
    const Color complement = rybComplement();
    // Three entries for this colour, then three for its complement; leaningComplementaryList
    // relies on that split.
    return wheelOf({copy(), contrasting(*this, 40), supporting(*this), complement, contrasting(complement, 30),
                    supporting(complement)});
}

ColorWheel Color::toLeftComplementaryList() const {
    return leaningComplementaryList(*this, 1);
}

ColorWheel Color::toRightComplementaryList() const {
    return leaningComplementaryList(*this, 2);
}

ColorWheel Color::toAnalogous(double angle, double contrast) const {
    // The first number multiplies the angle, the second the contrast. A negative weight brightens
    // the neighbour.
    constexpr std::array<std::pair<double, double>, 4> neighbours{{{1, 2.2}, {2, 1}, {-1, -0.5}, {-2, 1}}};
    contrast = std::clamp(contrast, 0.0, 100.0);
    ColorWheel wheel = wheelOf({copy()});
    for (const auto& [factor, weight] : neighbours) {
        // A floor that drops as the weight grows. With brightness 80 and contrast 25, weight 2.2
        // has a floor of 22 and gives 80 - 55 = 25; weight -0.5 gives 92.5.
        const double darkest = (0.44 - weight * 0.1) * 100;
        const double brightness = std::max(darkest, getBrightness() - contrast * weight);
        wheel.addColor(rybRotate(angle * factor).setBrightness(brightness).deSaturate(5));
    }
    return wheel;
}

ColorWheel Color::toMonochrome() const {
    const double b = getBrightness();
    const double s = getSaturation();
    // The hue is shared by all five. From brightness 80 and saturation 60, the four variants have
    // brightness 30, 60, 84 and 30, with the saturation lowered to 30 in the first and third.
    return wheelOf({
        copy(),
        copy().setBrightness(wrap(b, 50, 20, 30)).setSaturation(wrap(s, 30, 10, 20)).pin(),
        copy().setBrightness(wrap(b, 20, 20, 60)),
        copy().setBrightness(std::max(20.0, b + (100 - b) * 0.2)).setSaturation(wrap(s, 30, 10, 30)),
        copy().setBrightness(wrap(b, 50, 20, 30)),
    });
}

ColorWheel Color::toTriad(double angle) const {
    return wheelOf({copy(), rybRotate(angle).brighten(10), rybRotate(-angle).brighten(10)});
}

ColorWheel Color::toTetrad(double angle) const {
    // Quarter turns by default. The first companion's shift depends on the blue channel, out of
    // 255, the second's on the brightness, out of 100; a negative amount darkens.
    return wheelOf({
        copy(),
        rybRotate(angle).brighten(getBlue() < 50 ? 20 : -20),
        rybRotate(2 * angle).brighten(getBrightness() > 50 ? 10 : -10),
        rybRotate(3 * angle).brighten(10),
    });
}

ColorWheel Color::toCompound(bool flip) const {
    // Mirrors all the turns, so the companions lie on the other side of the wheel.
    const double d = flip ? -1 : 1;
    const double b = getBrightness();
    const double s = getSaturation();
    // From brightness 80, wrap(b, 25, 60, 25) gives 105, as 55 is below 60, and setBrightness cuts
    // that to 100.
    return wheelOf({
        copy(),
        rybRotate(30 * d).setBrightness(wrap(b, 25, 60, 25)),
        rybRotate(30 * d).setBrightness(wrap(b, 40, 10, 40)).setSaturation(wrap(s, 40, 20, 40)),
        rybRotate(160 * d).setSaturation(wrap(s, 25, 10, 25)).setBrightness(std::max(20.0, b)),
        rybRotate(150 * d).setSaturation(wrap(s, 10, 80, 10)).setBrightness(wrap(b, 30, 60, 30)),
        rybRotate(150 * d).setSaturation(wrap(s, 10, 80, 10)).setBrightness(wrap(b, 40, 20, 40)),
    });
}

ColorWheel Color::gradientTo(const SharedColor& otherColor, int steps) const {
    const int between = steps - 2;
    ColorWheel wheel = wheelOf({copy()});
    // For 20 steps the factors run 0, 1/18, up to 17/18. With 2 steps or fewer the loop, and with
    // it the division, is skipped.
    for (int k = 0; k < between; ++k)
        wheel.addColor(blend(*otherColor, 1.0 / between * k));
    // Adds the caller's shared colour itself, so a later change to it shows in this wheel;
    // rotateTo adds a copy instead.
    wheel.addColor(otherColor);
    return wheel;
}

ColorWheel Color::rotateTo(const Color& otherColor, int steps, bool flip) const {
    const int between = steps - 2;
    const double direction = flip ? 1 : -1;
    const double hueGap = getHue() - otherColor.getHue();
    // Only the size of the gap; `direction` decides which way to go. From hue 200 to 100 in 10
    // steps, the hue falls by 100 / 8 = 12.5 each time, and `flip` makes it rise.
    const double dH = hueGap > 360 ? hueGap - 360 : std::abs(hueGap);
    // Unlike the hue, these two gaps keep their sign, so subtracting a share of them moves towards
    // the other colour from either side.
    const double dS = getSaturation() - otherColor.getSaturation();
    const double dB = getBrightness() - otherColor.getBrightness();

    ColorWheel wheel = wheelOf({copy()});
    for (int k = 0; k < between; ++k)
        wheel.addColor(
            Color(ColorTool::convertHSVToRGB(getHue() + direction * (k * dH / between),
                                             getSaturation() - dS / between * k, getBrightness() - dB / between * k)));
    wheel.addColor(otherColor.copy());
    return wheel;
}

} // namespace game::utils
