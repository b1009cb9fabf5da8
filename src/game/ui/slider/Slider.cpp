/*
 * Turns touches on a track into an amount between two limits. A touch anywhere on the slider moves
 * the coin there, works out the coin's share of the track and reports the amount through the
 * callback. The track is inset by half a coin at each end, and the same inset bounds the touches,
 * so the coin stays inside the slider.
 */
#include "game/ui/slider/Slider.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ui/Icons.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/NumberUtils.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/ParticleSystem.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::ui::slider {
namespace {

constexpr double longestLinearRange = 1000;

} // namespace

Slider::Slider(unsigned width, unsigned height, unsigned least, unsigned most, Callback<double> onMoved,
               std::string_view scaleMode, bool showTrail)
    : wid(width), hei(height), minAmount(least), maxAmount(most), onUpdate(std::move(onMoved)),
      logarithmic_(scaleMode == LOG || (scaleMode == AUTO && maxAmount - minAmount > longestLinearRange)),
      halfCoin_(height / 2) {
    addTrack();
    if (showTrail)
        addTrail();
    coin_ = add<Image>(Engine::inst->assets->getTexture("torv_coin"));
    coin_->setSmoothing(Smoothing::Trilinear);
    coin_->scaleToWidth(hei);
    coin_->setY(hei / 2 - 0.55 * hei);

    // An invisible area added last lies over the rest and takes touches for the whole slider, not
    // just the coin.
    const auto touchArea = add<Quad>(wid, hei);
    touchArea->setAlpha(0);
    listenForTouches(touchArea, {this, &Slider::onTouch});
}

void Slider::addTrack() {
    const auto track = add<Image>(Engine::inst->assets->getTexture("torvHeadLine"));
    track->setSize(wid - hei, track->height() * Engine::SCALE);
    track->setPosition(halfCoin_, (hei - track->height()) / 2);
    track->setSmoothing(Smoothing::None);
    track->setColor(0xD7AE35);

    const Rect line = track->bounds();
    const TextFormat format = utils::DrawUtils::iconFormat(24 * Engine::SCALE, 0xBF9F00);
    for (const auto& [icon, x] :
         {std::pair{icons::circledChevronLeft, line.x}, {icons::circledChevronRight, line.right()}}) {
        // Starts at 1 by 1 and grows to fit its icon, so its width is known only now and can be
        // used to centre it on the track's end.
        const auto arrow = add<TextField>(1, 1, icon, format, AutoSize::BothDirections);
        arrow->setPosition(x - arrow->width() / 2, line.y + 0.6 * (line.height - arrow->height()));
    }
}

void Slider::addTrail() {
    trail_ = add<ParticleSystem>(*Config::inst->psGolden, Config::inst->psTexture);
    trail_->scaleSizes(Engine::SCALE);
    trail_->emitter = {halfCoin_, hei / 2};
    trail_->config.emitterVariance = {0.3 * hei, 0.4 * hei};
    scheduler().add(trail_);
}

void Slider::onTouch(TouchEvent& event) {
    const Touch& touch = event.changed();
    if (trail_ && touch.phase == TouchPhase::Began)
        trail_->start();
    // Must come before the phase check below, which returns when a touch ends.
    if (trail_ && touch.finished())
        trail_->stop();
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved)
        return;

    // The coin's centre goes to a whole pixel. At 340 by 40, a touch at 95.7 gives 95 and a share
    // of 75 / 300 = 0.25.
    const double x = std::trunc(utils::NumberUtils::clamp(touch.locationIn(this).x, halfCoin_, wid - halfCoin_));
    coin_->setX(x - halfCoin_);
    if (trail_)
        trail_->emitter.x = x;
    value = valueAt((x - halfCoin_) / (wid - 2 * halfCoin_));
    onUpdate(value);
}

double Slider::valueAt(double share) const {
    if (logarithmic_)
        return std::exp(std::lerp(std::log(minAmount), std::log(maxAmount), share)) + 1;
    // Cuts to a whole amount: from 10 to 60, a share of 0.25 gives 22.5 and so 22.
    return std::trunc(minAmount + share * (maxAmount - minAmount));
}

} // namespace game::ui::slider
