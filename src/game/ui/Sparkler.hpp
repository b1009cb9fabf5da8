#pragma once

#include "game/ui/StarParticle.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/Animatable.hpp"

#include <array>

namespace game::ui {

/// Three fountains of stars, launched in turn from a fixed pool.
class Sparkler : public Sprite, public Animatable {
public:
    bool enabled = false;

    Sparkler();

    /// Launches no more, and lets the sparks in flight burn three times as long.
    void disable();

    void advanceTime(double seconds) override;

private:
    std::array<Ref<StarParticle>, 150> pool_;
    std::size_t next_ = 0;
    double sinceLaunch_ = 0;
};

} // namespace game::ui
