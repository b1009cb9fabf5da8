/*
 * Shows a charm's picture in its slot, and on request drains a gauge in its place. `showDepletion`
 * runs the sequence: `addGauge` builds the parts, `crossFade` swaps them with the picture, a tween
 * drives `showLevel`, and a second fade brings the picture back before `clean` removes the gauge.
 * It needs a charm from `renderCharmVO` first.
 */
#include "game/torv/Charm.hpp"

#include "game/Engine.hpp"
#include "game/torv/AssetURLLoader.hpp"
#include "game/torv/Look.hpp"
#include "game/ui/TorvParticleAnim.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/motion/Tween.hpp"

#include <algorithm>

namespace game::torv {
namespace {

constexpr double fadeSeconds = 0.5;
constexpr double drainSeconds = 2;

} // namespace

Charm::Charm(double slotHeight) : background_(look::addPicture(this, "charmEmpty_bg")) {
    background_->scaleToHeight(slotHeight);
}

void Charm::renderCharmVO(std::shared_ptr<vo::CharmVO> charm, bool /*rewardMode*/) {
    charmVO = std::move(charm);
    background_->setTexture(Engine::inst->assets->getTexture("charm_bg"));
    // A margin of a tenth of the slot's height, in whole units: a height of 84 gives 8.
    const double inset = std::trunc(0.1 * background_->height());
    const Rect box = background_->bounds().inflated(-inset, -inset);
    removeChild(picture_, true);
    picture_ = add<AssetURLLoader>(charmVO->url, box.width, box.height, false, inset);
    picture_->setPosition(inset, inset);
}

void Charm::showDepletion(double newUsedPerc, Callback<unsigned> onUpdate, Callback<> onFinished) {
    // Usage is in percent, but the gauge shows what is left as a fraction. From 73 to 80 percent
    // used, the drop is 7 and the level falls from 0.27 to 0.20. A drop of 0 hides the number, yet
    // the sequence still runs and `onFinished` still comes.
    const double drop = std::abs(charmVO->usedPerc - newUsedPerc);
    log(fmt::format("showing depletion of {}% for charm: {} (from {} to {})", drop, uid(), charmVO->usedPerc,
                    newUsedPerc));
    const double level = 1 - charmVO->usedPerc / 100;
    addGauge();
    percentage_->setVisible(drop != 0);
    showLevel(level);
    crossFade(true);

    const auto count = [onUpdate, reward = charmVO->reward](double progress) {
        onUpdate(static_cast<unsigned>(progress * reward));
    };
    const auto finish = [this, onFinished] {
        // The gauge goes before the callback, which may start another depletion; in the other
        // order its new gauge would be removed.
        clean();
        onFinished();
    };
    tweenTo(this, drainSeconds)
        .value(level, level - drop / 100, {this, &Charm::showLevel})
        .delay(fadeSeconds)
        .onUpdate({this, count})
        .onComplete({this, [this, finish] {
                         crossFade(false, {this, finish});
                     }});
}

void Charm::addGauge() {
    const Rect slot = background_->bounds();
    particles_ = make<ui::TorvParticleAnim>(this, ui::TorvParticleAnim::CHARM_ANIM);
    particles_->renderCharm(slot);
    particles_->setAlpha(0);

    fill_ = make<Quad>(slot.width, slot.height);
    // With the pivot and the position at the lower edge, scaling the mask lowers its top while the
    // bottom stays put.
    fill_->setPivotY(slot.height);
    fill_->setY(slot.height);
    particles_->setMask(fill_);

    TextFormat format = look::inColor(utils::DrawUtils::bodyFormat(0.35 * slot.height), 0x012172);
    format.vAlign = VAlign::Centre;
    percentage_ = look::addText(this, slot, "", format);
    percentage_->setWordWrap(false);
    percentage_->setAlpha(0);
}

void Charm::showLevel(double level) {
    // 1 - 0.73 is a hair short of 0.27.
    constexpr double roundingError = 1e-9;
    // Draining 10 percent from a level of 0.05 would otherwise give a negative scale and turn the
    // mask over.
    level = std::clamp(level, 0.0, 1.0);
    fill_->setScaleY(level);
    percentage_->setText(fmt::format("{}%", static_cast<int>(level * 100 + roundingError)));
}

void Charm::crossFade(bool toGauge, Callback<> afterwards) {
    tweenTo(picture_, fadeSeconds).alpha(toGauge ? 0 : 1);
    tweenTo(percentage_, fadeSeconds).alpha(toGauge ? 1 : 0);
    // The three fades last equally long, so the callback hangs on just one of them and runs once.
    tweenTo(particles_, fadeSeconds).alpha(toGauge ? 1 : 0).onComplete(std::move(afterwards));
}

void Charm::clean() {
    stopTweensOf(this);
    // `particles_` stands for the whole gauge. It is emptied below along with the removal, so a
    // repeated call stops here.
    if (!particles_)
        return;
    particles_->clean();
    removeChild(std::exchange(particles_, nullptr), true);
    removeChild(std::exchange(percentage_, nullptr), true);
}

} // namespace game::torv
