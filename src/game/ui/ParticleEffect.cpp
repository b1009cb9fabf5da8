/*
 * Starts a particle system and puts it on the frame scheduler, then takes it off when its
 * `complete` event arrives or on `stop`.
 */
#include "game/ui/ParticleEffect.hpp"

#include "game/Config.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::ui {

ParticleEffect::ParticleEffect(const ParticleConfig& design)
    : ps(add<ParticleSystem>(design, Config::inst->psTexture)) {
    setTouchable(false);
    ps->on(Event::complete, {this, &ParticleEffect::stop});
}

void ParticleEffect::emit(double seconds) {
    // After `clean` the system has no parent, so a late call cannot put it back on the scheduler.
    if (!ps->parent())
        return;
    ps->start(seconds);
    scheduler().add(ps);
}

void ParticleEffect::stop() {
    scheduler().remove(ps);
    ps->stop(true);
}

void ParticleEffect::clean() {
    stop();
    removeChild(ps);
}

} // namespace game::ui
