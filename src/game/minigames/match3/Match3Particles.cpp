/*
 * Keeps a fixed ring of glare particles, hands the next one to each sparkle or splinter, and moves
 * them from the frame scheduler and not from the play field's update.
 */
#include "game/minigames/match3/Match3Particles.hpp"

#include "game/Root.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::minigames::match3 {

Match3Particles::Match3Particles() {
    for (auto& particle : pool_)
        particle = add<Match3Particle>(Root::assets->getTexture("glare"));
    setTouchable(false);
    scheduler().add(this);
}

Match3Particle& Match3Particles::next() {
    // Hands out the particle at the cursor and then steps on, with 0 following 29.
    return *pool_[std::exchange(cursor_, (cursor_ + 1) % _maxParticles)];
}

void Match3Particles::shine(double x, double y) {
    next().shine({x, y});
}

void Match3Particles::explode(double x, double y, int particles) {
    for (int count = 0; count < particles; ++count)
        next().burst({x, y});
}

void Match3Particles::advanceTime(double seconds) {
    for (const auto& particle : pool_)
        particle->update(seconds);
}

} // namespace game::minigames::match3
