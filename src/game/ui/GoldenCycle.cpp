/*
 * Repeats three steps, `wait`, `turnGolden` and `turnBack`, where each one arranges the next
 * through a timer or the end of a tween. The particles run all the time; only this sprite's alpha
 * hides and shows them, while the skin's colour switches at once.
 */
#include "game/ui/GoldenCycle.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "runtime/display/ParticleSystem.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::ui {

namespace {

constexpr Color golden = 0xF5C647;
/// At full strength the sparkles are as white as the label.
constexpr double sparkleAlpha = 0.5;

/// In seconds.
constexpr double plainTime = 2;
constexpr double fadeInTime = 2;
constexpr double goldenTime = 3;
constexpr double fadeOutTime = 1;

/// The skin without its rim and its shadow, in screen pixels.
Rect faceOf(const Rect& button) {
    // A button of 200 by 80 gives a face of 178 by 56 at (6, 4), which leaves out 16 at the right
    // and 20 at the foot.
    return {6, 4, button.width - 22, button.height - 24};
}

} // namespace

GoldenCycle::GoldenCycle(Image* skin, const Rect& button) : skin_(skin) {
    const Config* config = Config::getInstance();
    const auto ps = add<ParticleSystem>(*config->menuParticle, config->psTexture);
    ps->scaleSizes(Engine::SCALE);
    ps->emitter = button.centre();
    ps->config.emitterVariance = {button.width, button.height};
    ps->setAlpha(sparkleAlpha);
    ps->start();
    scheduler().add(ps);

    setClipRect(faceOf(button));
    setAlpha(0);
    wait();
}

void GoldenCycle::wait() {
    startTimeout(plainTime, {this, &GoldenCycle::turnGolden});
}

void GoldenCycle::turnGolden() {
    skin_->setColor(golden);
    // The golden time counts from the end of the fade-in, not from the colour change.
    const auto hold = [this] { startTimeout(goldenTime, {this, &GoldenCycle::turnBack}); };
    tweenTo(this, fadeInTime).alpha(1).ease(Ease::QuintOut).onComplete({this, hold});
}

void GoldenCycle::turnBack() {
    skin_->setColor(Config::getInstance()->theme_color_light);
    tweenTo(this, fadeOutTime).alpha(0).ease(Ease::QuintOut).onComplete({this, &GoldenCycle::wait});
}

} // namespace game::ui
