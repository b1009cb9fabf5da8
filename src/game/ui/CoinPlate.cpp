#include "game/ui/CoinPlate.hpp"

#include "game/PerGame.hpp"
#include "game/ui/CoinLook.hpp"
#include "game/utils/Contrast.hpp"
#include "runtime/text/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace game::ui {
namespace {

/// The rim as a share of the plate's height.
constexpr double rimShare = 0.07;
/// From the top of the plate to its bottom: a warm dark under gold figures, a cool one under silver.
constexpr Color goldFillTop = 0x3E2C12;
constexpr Color goldFillBottom = 0x110B04;
constexpr Color silverFillTop = 0x2F3236;
constexpr Color silverFillBottom = 0x0D0E10;
constexpr double fillAlpha = 0.94;
/// The darker side of each rim, below its light line.
constexpr Color goldDeep = 0xA47900;
constexpr Color silverDeep = 0x7A7A7A;
constexpr double glossAlpha = 0.1;

/// Fills a bar with round ends, one row of pixels at a time, from one colour at the top to another at the bottom.
void fillBar(Canvas& canvas, const Rect& bar, Color top, Color bottom, double alpha) {
    const double radius = bar.height / 2;
    for (int row = 0; row < static_cast<int>(bar.height); ++row) {
        const double fromMiddle = std::abs(row + 0.5 - radius);
        const double reach = std::sqrt(std::max(0.0, radius * radius - fromMiddle * fromMiddle));
        const double left = bar.x + radius - reach;
        const double width = bar.width - 2 * (radius - reach);
        canvas.fillRect(Rect(left, bar.y + row, width, 1),
                        {utils::Contrast::mix(top, bottom, row / bar.height), alpha});
    }
}

Ref<Texture> drawPlate(int width, int height, bool silver) {
    const CoinLook& look = CoinLook::of(silver);
    const Rect whole(0, 0, width, height);
    const double rim = std::max(1.0, std::round(rimShare * height));

    Canvas canvas(width, height);
    fillBar(canvas, whole, silver ? silverFillTop : goldFillTop, silver ? silverFillBottom : goldFillBottom, fillAlpha);
    const Rect ring = whole.inflated(-rim / 2, -rim / 2);
    canvas.strokeRoundedRect(ring, ring.height / 2, rim, {silver ? silverDeep : goldDeep});
    // A lighter line along the rim's upper side gives it an edge that catches the light.
    canvas.strokeRoundedRect(Rect(ring.x, ring.y - rim / 4, ring.width, ring.height - rim / 2), ring.height / 2,
                             rim / 2, {look.color});
    const Rect inside = whole.inflated(-rim, -rim);
    canvas.strokeRoundedRect(inside, inside.height / 2, std::max(1.0, rim / 3), {0x000000, 0.6});
    const double glossInset = inside.height / 3;
    canvas.fillRoundedRect(
        Rect(inside.x + glossInset, inside.y + rim / 2, inside.width - 2 * glossInset, inside.height * 0.38),
        inside.height * 0.19, {0xFFFFFF, glossAlpha});
    return make<Texture>(canvas.bitmap());
}

} // namespace

Ref<Image> makeCoinPlate(int width, int height, bool silver) {
    // Drawn once a game for each size, since every screen with a coin balance shows one.
    static auto& drawn = perGame<std::map<std::tuple<int, int, bool>, Ref<Texture>>>();
    Ref<Texture>& texture = drawn[{width, height, silver}];
    if (!texture)
        texture = drawPlate(width, height, silver);
    return make<Image>(texture);
}

Ref<Image> makeCoinPlateUnder(double counterHeight, bool silver) {
    // The part of the button's plate that lies right of and below its counter's corner, so that it stays on screen.
    const double unit = counterHeight / CoinPlateFit::counterHeight;
    return makeCoinPlate(static_cast<int>((CoinPlateFit::width - CoinPlateFit::counterAt.x) * unit),
                         static_cast<int>((CoinPlateFit::height - CoinPlateFit::counterAt.y) * unit), silver);
}

} // namespace game::ui
