#pragma once

#include "game/minigames/match3/Match3Particle.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/Animatable.hpp"

#include <array>

namespace game::minigames::match3 {

/// The sparkles and bursts of the board. Its particles are used in turn, alive or not.
class Match3Particles : public Sprite, public Animatable {
public:
    Match3Particles();

    void shine(double x, double y);
    void explode(double x, double y, int particles = 10);
    void advanceTime(double seconds) override;

private:
    static constexpr int _maxParticles = 30;

    Match3Particle& next();

    std::array<Ref<Match3Particle>, _maxParticles> pool_;
    int cursor_ = 0;
};

} // namespace game::minigames::match3
