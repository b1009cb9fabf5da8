/*
 * Draws the hint button and decides when a press counts. Both looks are drawn up front, and
 * setCharged shows the up look when ready and the down look when not. A press runs the owner's
 * callback, and then, if the owner wants a delay, a timer widens a faint bar until the button is
 * charged again. In training mode the bar and the sparkles are not made, and the other methods
 * take the missing bar as the sign of practice.
 */
#include "game/ui/panel/HintButton.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ui/ParticleEffect.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/Contrast.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/DrawnTextures.hpp"
#include "runtime/text/Canvas.hpp"

#include <fmt/format.h>

namespace game::ui::panel {
namespace {

constexpr int margin = 2;
constexpr double tickSeconds = 0.025;
constexpr double emptyScale = 0.01;
constexpr double scaleIncrement = 0.005;
constexpr double psAnimDuration = 1.2;

/// The button's face over its shadow. Pressed, the two change places.
Ref<Texture> drawLook(const Rect& box, const std::string& label, double fontsize, bool pressed) {
    const Config* config = Config::inst;
    // The offset is cut to whole pixels: at a scale of 1.5 the shifted box lies 1 to the right and
    // 3 down.
    const Rect shifted{std::trunc(Engine::SCALE), std::trunc(2 * Engine::SCALE), box.width, box.height};
    const Rect& face = pressed ? shifted : box;
    const double radius = std::trunc(6 * Engine::SCALE) / 2;
    const Color ground = config->theme_color_darkest;
    TextFormat format = utils::DrawUtils::titleFormat(fontsize);
    format.color = pressed ? config->fontColor_dark : config->fontColor;
    // A pale theme gives a face dark enough for the label.
    const Color faceColor = utils::Contrast::groundFor(
        format.color, Config::getDarkenedColor(config->theme_color, pressed ? 25 : 5), utils::Contrast::readable);
    format.vAlign = VAlign::Centre;

    const auto draw = [&] {
        // Reaches to the far corner of the shifted box in both looks, so their textures have the
        // same size and the button keeps its bounds when pressed.
        Canvas canvas(static_cast<int>(shifted.right()), static_cast<int>(shifted.bottom()));
        canvas.fillRoundedRect(pressed ? box : shifted, radius, {ground});
        canvas.fillRoundedRect(face, radius, {faceColor});
        canvas.drawText(label, format, face);
        return make<Texture>(canvas.bitmap());
    };
    // A value that changes the drawing belongs in the key, or two buttons that differ only in it
    // would share one texture.
    return utils::drawnOnce<Ref<Texture>>(fmt::format("hint button {} {} {} {} {} {} {} {} {} {} {} {}", box.width,
                                                      box.height, shifted.x, shifted.y, radius, pressed, ground,
                                                      faceColor, label, format.font, format.size, format.color),
                                          draw);
}

} // namespace

HintButton::HintButton(int wid, int hei, const std::string& label, double fontsize, Callback<> onSelected,
                       bool hintsButtonEnabled, bool trainingMode)
    : onSelected_(std::move(onSelected)), upTexture_(drawLook(Rect(0, 0, wid, hei), label, fontsize, false)) {
    button_ = add<runtime::controls::SimpleButton>(upTexture_, drawLook(Rect(0, 0, wid, hei), label, fontsize, true));
    button_->on(Event::triggered, {this, &HintButton::onTriggered});
    // This also skips the removal listener, which uses sparkles_ without a null check.
    if (trainingMode)
        return;
    addRechargeBar(wid, hei);
    addSparkles(wid, hei);
    setCharged(hintsButtonEnabled);
    on(Event::removedFromStage, {this, &HintButton::onRemovedFromStage});
}

void HintButton::addRechargeBar(int wid, int hei) {
    rechargeBar_ = add<Quad>(wid - 2 * margin, hei - 2 * margin, 0xFFFFFF);
    rechargeBar_->setPosition(margin, margin);
    rechargeBar_->setAlpha(0.1);
    rechargeBar_->setBlendMode(BlendMode::Add);
    stopRecharge();
}

void HintButton::addSparkles(int wid, int hei) {
    sparkles_ = add<ParticleEffect>(*Config::inst->menuParticle);
    sparkles_->ps->scaleSizes(Engine::SCALE);
    sparkles_->ps->emitter = Rect(0, 0, wid, hei).centre();
    sparkles_->ps->config.emitterVariance = Point(wid, hei);
    sparkles_->setClipRect(Rect(1, 1, wid - 2, hei - 2));
}

void HintButton::sparkle() {
    if (sparkles_)
        sparkles_->emit(psAnimDuration);
}

void HintButton::setEnabled(bool enabled) {
    charged_ = enabled;
    button_->setEnabled(enabled);
}

// The timer is stopped before the look is darkened, because a later tick could call
// setCharged(true) and light the button again.
void HintButton::disable() {
    button_->off(Event::triggered, this);
    stopRecharge();
    setCharged(false);
}

void HintButton::onTriggered() {
    const bool practice = !rechargeBar_;
    // setCharged changes the look but leaves the button enabled, so presses during a recharge
    // still arrive and are dropped here.
    if (!practice && !charged_)
        return;
    SoundManager::getInstance()->playClick();
    if (sparkles_)
        sparkles_->stop();
    onSelected_();
    // The flag is read after the callback, which may change it. When HintControl spends the last
    // counted hint it clears the flag, so the button stays lit for the press that opens the shop.
    if (!practice && delayReenable)
        startRecharge();
}

void HintButton::setCharged(bool charged) {
    charged_ = charged;
    button_->setUpState(charged ? upTexture_.get() : button_->downState());
}

void HintButton::startRecharge() {
    setCharged(false);
    rechargeBar_->setVisible(true);
    timer_.start(tickSeconds, {this, &HintButton::recharge});
}

// The width is worked out from the tick count. The tick that finds the bar already full ends the
// recharge.
void HintButton::recharge() {
    if (rechargeBar_->scaleX() < 1)
        return rechargeBar_->setScaleX(emptyScale + timer_.currentCount() * scaleIncrement);
    stopRecharge();
    setCharged(true);
}

void HintButton::stopRecharge() {
    timer_.stop();
    // disable can come here in practice, where there is no bar.
    if (!rechargeBar_)
        return;
    rechargeBar_->setVisible(false);
    rechargeBar_->setScaleX(emptyScale);
}

void HintButton::onRemovedFromStage() {
    timer_.stop();
    sparkles_->clean();
}

} // namespace game::ui::panel
