/*
 * Uses a fixed pool of sparks as a ring, launching the next one for each interval that has passed
 * and then moving them all.
 */
#include "game/ui/Sparkler.hpp"

namespace game::ui {

namespace {

constexpr double launchInterval = 0.01;

} // namespace

Sparkler::Sparkler() {
    for (Ref<StarParticle>& spark : pool_)
        spark = add<StarParticle>();
}

void Sparkler::disable() {
    enabled = false;
    for (StarParticle* spark : pool_)
        spark->_ttl *= 3;
}

void Sparkler::advanceTime(double seconds) {
    if (enabled) {
        // The remainder is kept: 0.035 seconds launch three sparks and leave 0.005.
        for (sinceLaunch_ += seconds; sinceLaunch_ > launchInterval; sinceLaunch_ -= launchInterval) {
            pool_[next_]->setEnabled(true);
            // After 150 launches the oldest spark is reused, even in flight.
            next_ = (next_ + 1) % pool_.size();
        }
    }
    for (StarParticle* spark : pool_)
        spark->advanceTime(seconds);
}

} // namespace game::ui
