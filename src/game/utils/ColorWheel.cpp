/*
 * Keeps an ordered list of shared colours and hands them out one at a time, moving a cursor by the
 * rotation mode after each. Every colour enters through `addColor`, which also records its packed
 * value in a set. That set is a record of what was added: changing, sorting or shuffling the
 * colours does not update it. `fromImage` fills a wheel from the distinct colours of a bitmap.
 */
#include "game/utils/ColorWheel.hpp"

#include "game/utils/ArrayUtils.hpp"
#include "game/utils/ColorTool.hpp"
#include "runtime/core/Bitmap.hpp"

#include <algorithm>

namespace game::utils {
namespace {

/// The colour of a premultiplied pixel as it would be if it were opaque.
Color opaqueColor(const std::uint8_t* pixel) {
    // A clear pixel has alpha 0, and the 1 avoids dividing by it.
    const int alpha = std::max<int>(pixel[3], 1);
    // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. The cap holds channels that exceed their alpha.
    const auto channel = [&](int i) { return std::min(255, (pixel[i] * 255 + alpha / 2) / alpha); };
    return Color(channel(0), channel(1), channel(2));
}

} // namespace

ColorWheel::ColorWheel(SharedColor firstColor) {
    if (firstColor)
        addColor(std::move(firstColor));
}

ColorWheel ColorWheel::fromImage(const runtime::core::Bitmap& bitmap, int max, double tolerance) {
    std::set<std::uint32_t> seen;
    std::vector<Color> colors;
    // Exact repeats are dropped here, so that the slower comparison by distance runs once for each
    // distinct packed value.
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4)
        if (const Color color = opaqueColor(&bitmap.pixels[i]); seen.insert(color.getHex()).second)
            colors.push_back(color);

    ColorWheel wheel;
    for (const Color& color : ColorTool::uniqueColours(colors, max, tolerance))
        wheel.addColor(color);
    return wheel;
}

void ColorWheel::addColor(SharedColor color) {
    // The packed value must be read before the pointer is moved away. The colour must not be null.
    hash_.insert(color->getHex());
    list_.push_back(std::move(color));
}

void ColorWheel::mix(const ColorWheel& secondWheel) {
    for (const SharedColor& color : std::vector(secondWheel.list_)) // a copy, as it may be this wheel
        addColor(color);
}

// The set of the new wheel is built from the colours as they are now, so it can differ from the
// set of this one.
ColorWheel ColorWheel::copy() const {
    ColorWheel wheel;
    for (const SharedColor& color : list_)
        wheel.addColor(color->copy());
    return wheel;
}

bool ColorWheel::contains(const Color& newColor) const {
    return std::ranges::any_of(list_, [&](const SharedColor& color) { return color->isEqual(newColor); });
}

SharedColor ColorWheel::getColor() {
    if (list_.empty())
        return nullptr;
    index_ = std::min(index_, length() - 1); // the list may have been shortened through getAsList
    SharedColor color = list_[index_];
    moveCursor();
    return color;
}

// Needs a list that isn't empty and an index inside it, which `getColor` ensures. With three
// colours, ping-pong visits 0, 1, 2, 1, 0 and so on, as the direction is set anew at either end.
// One colour keeps the cursor at 0, and an unknown mode leaves it where it is.
void ColorWheel::moveCursor() {
    const int last = length() - 1;
    if (rotationMode == CLOCKWISE) {
        index_ = index_ == last ? 0 : index_ + 1;
    } else if (rotationMode == COUNTER_CLOCKWISE) {
        index_ = index_ == 0 ? last : index_ - 1;
    } else if (rotationMode == PINGPONG && last > 0) {
        if (index_ == 0 || index_ == last)
            pingPongValue_ = index_ == 0 ? 1 : -1;
        index_ += pingPongValue_;
    }
}

// Alters the colours in place, so another wheel that shares them through `mix` changes as well.
void ColorWheel::changeAll(Color& (Color::*change)(double), double amount) {
    for (const SharedColor& color : list_)
        std::invoke(change, color, amount);
}

void ColorWheel::shuffle() {
    list_ = ArrayUtils::randomize(list_);
}

// Equal colours keep their order. The cursor keeps its index, so it may point to another colour
// afterwards.
void ColorWheel::sortBy(double (Color::*measure)() const) {
    std::ranges::stable_sort(list_, std::greater(), measure);
}

} // namespace game::utils
