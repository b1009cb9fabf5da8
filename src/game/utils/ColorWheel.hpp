#pragma once

#include "game/utils/Color.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game::utils {

/// A list of colours with a cursor that cycles through them.
class ColorWheel {
public:
    static constexpr std::string_view CLOCKWISE = "rotationModeClockWise";
    static constexpr std::string_view COUNTER_CLOCKWISE = "rotationModeCounterClockWise";
    static constexpr std::string_view PINGPONG = "rotationModePingPong";
    static constexpr int SAMPLE_SQUARE_SIZE = 150;

    explicit ColorWheel(SharedColor firstColor = nullptr);
    /// The first `max` colours of the picture, row by row, that differ from those before them.
    static ColorWheel fromImage(const runtime::core::Bitmap& bitmap, int max = 10, double tolerance = 0.1);

    void addColor(SharedColor color);
    void addColor(const Color& color) { addColor(std::make_shared<Color>(color)); }
    /// Appends the other wheel's colours themselves.
    void mix(const ColorWheel& secondWheel);
    /// Holds copies of the colours, with the cursor and the mode as at first.
    [[nodiscard]] ColorWheel copy() const;

    /// Whether a colour had this packed value when it was added.
    bool hasColor(const Color& color) const { return hash_.contains(color.getHex()); }
    /// Whether a colour has exactly these channels now.
    bool contains(const Color& newColor) const;

    /// The colour at the cursor, which then moves on by the rotation mode. Null for an empty wheel.
    SharedColor getColor();
    std::vector<SharedColor>& getAsList() { return list_; }
    const std::vector<SharedColor>& getAsList() const { return list_; }
    int length() const { return static_cast<int>(list_.size()); }

    void brighten(double amount = 10) { changeAll(&Color::brighten, amount); }
    void darken(double amount = 10) { changeAll(&Color::darken, amount); }
    void saturate(double amount = 10) { changeAll(&Color::saturate, amount); }
    void deSaturate(double amount = 10) { changeAll(&Color::deSaturate, amount); }

    void shuffle();
    /// The greatest comes first.
    void sortByBrightness() { sortBy(&Color::getBrightness); }
    void sortBySaturation() { sortBy(&Color::getSaturation); }
    void sortByHue() { sortBy(&Color::getHue); }

    /// Development aids: the colours as a ring, and as scattered circles. Both move the cursor.
    runtime::core::Bitmap getColorWheelSample(const std::optional<std::string>& title = {}, int rotations = 1);
    runtime::core::Bitmap getColorSample(const std::optional<std::string>& title = {});

    std::string rotationMode{CLOCKWISE};

private:
    void moveCursor();
    void changeAll(Color& (Color::*change)(double), double amount);
    void sortBy(double (Color::*measure)() const);

    std::vector<SharedColor> list_;
    std::set<std::uint32_t> hash_;
    int index_ = 0;
    int pingPongValue_ = 1;
};

} // namespace game::utils
