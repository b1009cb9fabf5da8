#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"

namespace game::utils::fx {

/// A speck of light that drifts before a gallery picture, swells and fades, and then starts again somewhere else.
class Gallery3DParticle : public Image {
public:
    Gallery3DParticle();

    /// The displacement, in pixels, shifts the speck by its depth.
    void update(double dt, double xDisplace, double yDisplace);

private:
    void respawn();

    /// From 0 to pi over one life.
    double phase_ = 0;
    double phaseSpeed_ = 0;
    Point place_;
    Point velocity_;
    double depth_ = 0;
};

} // namespace game::utils::fx
