#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/ParticleSystem.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {

/// A particle system that is made once and started many times. It is on the frame scheduler only while it has
/// particles, so it costs nothing in between.
class ParticleEffect : public Sprite {
public:
    /// Its particles have the shared picture.
    explicit ParticleEffect(const ParticleConfig& design);

    const Ref<ParticleSystem> ps;

    void emit(double seconds);
    /// Stops the emission and clears the particles.
    void stop();
    /// Stops for good.
    void clean();
};

} // namespace game::ui
