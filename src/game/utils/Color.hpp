#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace runtime::core {
struct Bitmap;
}

namespace game::utils {

class Color;
class ColorWheel;

/// A colour that several lists can hold, so that changing it changes it in all of them.
using SharedColor = std::shared_ptr<Color>;

/// Channels from 0 to 255, with their fractions.
struct Rgb {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const Rgb&) const = default;
};

/// The hue in degrees, or -1 for a grey; the other two from 0 to 100.
struct Hsv {
    double hue = 0;
    double saturation = 0;
    double value = 0;
};

/// A colour held as RGB and worked on as hue, saturation and brightness. Include ColorWheel.hpp for the lists.
class Color {
public:
    struct Range {
        double low;
        double high;
    };

    explicit Color(double red = 0, double green = 0, double blue = 0) : Color(Rgb{red, green, blue}) {}
    explicit Color(Rgb channels) : current_(channels), original_(channels) {}
    /// Its saved channels stay black.
    static Color fromHex(std::uint32_t hex);

    void setValueWithHex(std::uint32_t hex);
    std::uint32_t getHex() const;

    double getRed() const { return current_.red; }
    double getGreen() const { return current_.green; }
    double getBlue() const { return current_.blue; }
    double getHue() const;
    double getSaturation() const;
    double getBrightness() const;

    /// These change the colour in place and return it.
    Color& setHue(double amount);
    Color& setSaturation(double amount);
    Color& setBrightness(double amount);
    Color& brighten(double amount) { return setBrightness(getBrightness() + amount); }
    Color& darken(double amount) { return setBrightness(getBrightness() - amount); }
    Color& saturate(double amount) { return setSaturation(getSaturation() + amount); }
    Color& deSaturate(double amount) { return setSaturation(getSaturation() - amount); }

    /// A positive angle lowers the hue.
    [[nodiscard]] Color rgbRotate(double angle) const;
    [[nodiscard]] Color rgbComplement() const { return rgbRotate(180); }
    /// Turns on the painter's red-yellow-blue wheel.
    [[nodiscard]] Color rybRotate(double angle) const;
    [[nodiscard]] Color rybComplement() const { return rybRotate(180); }
    [[nodiscard]] Color blend(const Color& otherColor, double factor = 0.5) const;
    /// Its saved channels are the current ones.
    [[nodiscard]] Color copy() const { return Color(current_); }

    bool isEqual(const Color& otherColor) const { return current_ == otherColor.current_; }
    /// Half the distance in the cone of hue, saturation and brightness.
    double distance(const Color& c) const;

    /// Saves the channels for `reset`.
    Color& pin();
    void reset() { current_ = original_; }
    std::uint32_t getOriginalHex() const;

    /// A development aid: a small square of the colour.
    runtime::core::Bitmap getSample() const;

    ColorWheel toComplementList() const;
    ColorWheel toSplitComplementList() const;
    ColorWheel toComplementaryList() const;
    ColorWheel toLeftComplementaryList() const;
    ColorWheel toRightComplementaryList() const;
    ColorWheel toAnalogous(double angle = 10, double contrast = 25) const;
    ColorWheel toMonochrome() const;
    ColorWheel toTriad(double angle = 120) const;
    ColorWheel toTetrad(double angle = 90) const;
    ColorWheel toCompound(bool flip = false) const;
    ColorWheel gradientTo(const SharedColor& otherColor, int steps = 20) const;
    ColorWheel rotateTo(const Color& otherColor, int steps = 10, bool flip = false) const;

    /// Up to `count` different random shades of this hue.
    ColorWheel getRange(Range saturation, Range brightness, int count) const;
    /// The same for hues whose channels are drawn between `color[0]` and `color[1]`.
    static ColorWheel getFullRange(const std::array<Rgb, 2>& color, Range saturation, Range brightness, int count = 20);

    ColorWheel toLight(int count = 10) const;
    ColorWheel toLightBlack(int count = 10) const;
    ColorWheel toDark(int count = 10) const;
    ColorWheel toDarkWhite(int count = 10) const;
    ColorWheel toBright(int count = 10) const;
    ColorWheel toWeak(int count = 10) const;
    ColorWheel toWeakBlack(int count = 10) const;
    ColorWheel toNeutral(int count = 10) const;
    ColorWheel toNeutralBlack(int count = 10) const;
    ColorWheel toNeutralWhite(int count = 10) const;
    ColorWheel toFresh(int count = 10) const;
    ColorWheel toFreshBlack(int count = 10) const;
    ColorWheel toSoft(int count = 10) const;
    ColorWheel toSoftBlack(int count = 10) const;
    ColorWheel toHard(int count = 10) const;
    ColorWheel toWarm(int count = 10) const;
    ColorWheel toWarmWhite(int count = 10) const;
    ColorWheel toWarmBlack(int count = 10) const;
    ColorWheel toCool(int count = 10) const;
    ColorWheel toCoolWhite(int count = 10) const;
    ColorWheel toIntense(int count = 10) const;
    ColorWheel toIntenseBlack(int count = 10) const;

private:
    Rgb current_;
    Rgb original_;
};

} // namespace game::utils
