/*
 * Dims the whole screen and turns a glyph in its middle by a fixed angle on every timer tick,
 * until cleanUp stops the timer.
 */
#include "game/overlays/BusyOverlay.hpp"

#include "game/ui/Icons.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::overlays {
namespace {

constexpr double tickSeconds = 0.045;
constexpr double radiansPerTick = 0.08;

} // namespace

BusyOverlay::BusyOverlay() {
    add<Quad>(wid, hei, 0x000000)->setAlpha(0.85);

    const int side = static_cast<int>(wid * 0.1);
    busyCursor = add<TextField>(side, side, ui::icons::circlingArrows,
                                utils::DrawUtils::iconFormat(52 * scaleFactor, 0x656565), AutoSize::Horizontal);
    busyCursor->alignPivot();
    busyCursor->setPosition(halfWid, halfHei);
    // With 0.08 radians every 0.045 seconds, a full turn takes about 3.5 seconds.
    timer.start(tickSeconds, {this, [this] { busyCursor->setRotation(busyCursor->rotation() + radiansPerTick); }});
}

void BusyOverlay::cleanUp() {
    // The tick uses busyCursor, so it ends before the base class cleans up.
    timer.stop();
    ScreenBase::cleanUp();
}

} // namespace game::overlays
