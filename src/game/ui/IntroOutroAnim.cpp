/*
 * Runs a banner through a fixed chain of tweens. The constructor builds a dark veil, the sparks
 * and the message and starts `flyIn`; `flyOut` and `finish` then follow through completion
 * callbacks. The sparks' tween, not the message's, starts the way out. With flights of 1.1 seconds
 * and a trail of 1.65, the callback comes about 2.75 seconds after construction.
 */
#include "game/ui/IntroOutroAnim.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ui/ParticleEffect.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {
namespace {

constexpr double flightSeconds = 1.1;
/// The sparks come in more slowly, and the message waits for them.
constexpr double trailSeconds = 1.5 * flightSeconds;

const char* soundOf(std::string_view type) {
    if (type == IntroOutroAnim::BONUS_LEVEL_START)
        return "bonusRound";
    // Any type other than the two bonus ones compared here, even an unknown one, gets the time-out
    // sound.
    return type == IntroOutroAnim::BONUS_LEVEL_SUCCESS ? "allFound" : "timesup";
}

} // namespace

IntroOutroAnim::IntroOutroAnim(const std::string& message, Callback<> onAnimFinished, std::string_view type)
    : onAnimFinished_(std::move(onAnimFinished)) {
    const Engine* screen = Engine::inst;
    add<Quad>(screen->wid, screen->hei, 0x000000)->setAlpha(0.85);
    sparks_ = add<ParticleEffect>(*Config::inst->psIntro);
    sparks_->ps->scaleSizes(Engine::SCALE);
    text_ = utils::DrawUtils::createTitleLabel(this, 0, std::trunc(0.4 * screen->hei), screen->wid, message,
                                               std::trunc(48 * Engine::SCALE), AutoSize::BothDirections);
    flyIn();
    SoundManager::getInstance()->playSFX(soundOf(type), SoundManager::mediumVolume);
}

void IntroOutroAnim::flyIn() {
    const Rect text = text_->bounds();
    const double targetX = std::trunc((Engine::inst->wid - text.width) / 2);
    text_->setX(-text.width);
    tweenTo(text_, flightSeconds).x(targetX).ease(Ease::BackOut);

    ParticleSystem* ps = sparks_->ps;
    ps->emitter = {-text.width, std::trunc(text.centre().y)};
    ps->config.emitterVariance = {text.height, 0.4 * text.height};
    sparks_->emit(trailSeconds);
    // The sparks end at the right edge of the resting message: on a screen 1000 wide, a message of
    // 400 rests at 300 and the emitter runs from -400 to 700.
    tweenTo(ps, trailSeconds)
        .value(ps->emitter.x, targetX + text.width)
        .ease(Ease::BackOut)
        .onComplete({this, &IntroOutroAnim::flyOut});
}

void IntroOutroAnim::flyOut() {
    sparks_->emit(flightSeconds);
    tweenTo(text_, flightSeconds)
        .x(Engine::inst->wid)
        .ease(Ease::BackIn)
        .onUpdate({this, [this] { sparks_->ps->emitter.x = text_->x(); }})
        .onComplete({this, &IntroOutroAnim::finish});
}

void IntroOutroAnim::finish() {
    clean();
    removeFromParent();
    onAnimFinished_();
}

// Afterwards `emit` does nothing, because the particle system has lost its parent. The message's
// tweens are not stopped here.
void IntroOutroAnim::clean() {
    sparks_->clean();
}

} // namespace game::ui
