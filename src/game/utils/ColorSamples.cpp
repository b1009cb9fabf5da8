/*
 * Draws bitmaps for judging colours by eye: a plain square for a single colour, and a ring of
 * segments or a scatter of circles for a wheel. Both wheel drawings ask getColor for the colour of
 * each shape and finish in withLegend, which paints over the picture and so has to come last.
 */
#include "game/utils/ColorWheel.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/text/Canvas.hpp"

#include <algorithm>
#include <numbers>

namespace game::utils {
namespace {

using runtime::core::Bitmap;
using runtime::core::Point;
using runtime::text::Canvas;

constexpr double squareSize = ColorWheel::SAMPLE_SQUARE_SIZE;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

/// Adds the bar of colours at the left edge and the title.
Bitmap withLegend(Canvas& canvas, const std::vector<SharedColor>& colors, const std::optional<std::string>& title) {
    constexpr double bandHeight = 15;
    // Squares are 20 wide until the bar would outgrow the picture, then shrink so that all still
    // fit. The lower limit of 1 avoids dividing by zero for an empty list.
    const double side = std::min(20.0, squareSize / std::max<double>(1, colors.size()));
    for (std::size_t i = 0; i < colors.size(); ++i)
        canvas.fillRect({0, i * side, side, side}, {colors[i]->getHex()});
    if (title) {
        using namespace runtime::text;
        const TextFormat format{"Verdana", 10, white, HAlign::Left, VAlign::Top, true};
        // The band starts to the right of the first square, so it does not cover the bar.
        canvas.fillRect({side, 0, squareSize, bandHeight}, {black});
        canvas.drawText(*title, format, {side + 3, 1, squareSize - side, bandHeight});
    }
    return canvas.bitmap();
}

// `turns` counts full circles: 0 is the point (80 + radius, 80) and 0.25 is (80, 80 + radius).
Point onRing(double radius, double turns) {
    constexpr Point centre{80, 80};
    const double angle = turns * 2 * std::numbers::pi;
    return centre + Point{std::cos(angle), std::sin(angle)} * radius;
}

} // namespace

Bitmap Color::getSample() const {
    constexpr int side = 15;
    Canvas canvas(side, side);
    canvas.fillRect({0, 0, side, side}, {getHex()});
    return canvas.bitmap();
}

Bitmap ColorWheel::getColorWheelSample(const std::optional<std::string>& title, int rotations) {
    constexpr double inner = 30;
    constexpr double outer = 60;
    Canvas canvas(SAMPLE_SQUARE_SIZE, SAMPLE_SQUARE_SIZE);
    // With 4 colours and 2 rotations a circle has 8 segments, and the loop draws 16, going round
    // twice. An empty list gives 0 segments, so the loop and its divisions are skipped.
    const int segments = length() * rotations;
    for (int i = 0; i < segments * rotations; ++i) {
        const double start = static_cast<double>(i) / segments;
        const double end = static_cast<double>(i + 1) / segments;
        // Listed in order round the outline, so that the edges do not cross.
        const std::array corners{onRing(inner, start), onRing(outer, start), onRing(outer, end), onRing(inner, end)};
        canvas.fillPolygon(corners, {getColor()->getHex()});
        canvas.strokePolygon(corners, 1, {white});
    }
    return withLegend(canvas, list_, title);
}

Bitmap ColorWheel::getColorSample(const std::optional<std::string>& title) {
    using runtime::core::random;
    constexpr int circles = 100;
    constexpr double largest = 30;
    Canvas canvas(SAMPLE_SQUARE_SIZE, SAMPLE_SQUARE_SIZE);
    // The check for an empty list keeps getColor from being called when there is nothing to pick.
    for (int i = 0; i < circles && !list_.empty(); ++i) {
        const Point centre{random() * squareSize, random() * squareSize};
        const double radius = random() * largest;
        const double thickness = random() * largest;
        canvas.strokeCircle(centre, radius, thickness, {getColor()->getHex()});
    }
    return withLegend(canvas, list_, title);
}

} // namespace game::utils
