/*
 * Draws a dark ground, a particle ring and a pulsing label straight onto the overlay, without
 * `setup`, so there is no `contentLevel`, panel or entrance.
 */
#include "game/overlays/LoadingSpinner.hpp"

#include "game/ui/TorvParticleAnim.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/display/ParticleSystem.hpp"

namespace game::overlays {

LoadingSpinner::LoadingSpinner(const std::optional<std::string>& wait_str) {
    add<Quad>(wid, hei, 0x000000)->setAlpha(0.85);
    addRing();
    addText(wait_str.value_or("...please wait..."));
}

void LoadingSpinner::addRing() {
    const int side = static_cast<int>(wid * 0.6);
    const Rect square(static_cast<int>(wid * 0.2), (hei - side) / 2, side, side);
    ps = make<ui::TorvParticleAnim>(this, ui::TorvParticleAnim::DAILY_RETURN_BONUS);
    // The sparks keep to a band round the square: for a `wid` of 1000 the side is 600 and x is
    // 200, which gives radii from 300 to 400.
    ps->ps->config.maxRadius = (side + square.x) / 2;
    ps->ps->config.minRadius = side / 2.0;
    ps->renderDayDigit(square, false);
}

void LoadingSpinner::addText(const std::string& text) {
    constexpr int pulses = 999;
    const auto label = utils::DrawUtils::createSmallLabel(this, margin, 0, contentWid, text, 18 * scaleFactor);
    label->setY((hei - label->height()) / 2);
    // What lies dimmed beneath may hold text of its own at the same place.
    utils::DrawUtils::addHalo(label.get());
    label->setAlpha(0);
    tweenTo(label, 0.5).alpha(1).ease(Ease::SineOut).yoyo(pulses);
}

void LoadingSpinner::cleanUp() {
    ps->clean();
    // The entrances and fades that `Overlay` starts are marked `survivesStopAll` and run on.
    stopAllTweens();
    Overlay::cleanUp();
}

} // namespace game::overlays
