#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"

namespace game::ui {

/// One spark of the `Sparkler`. It rises, turns, flares up at the end of its life and burns out.
class StarParticle : public Image {
public:
    /// The seconds that it has left.
    double _ttl = 0;

    StarParticle();

    bool enabled() const { return visible(); }
    /// Switching it on launches it anew, even in flight.
    void setEnabled(bool enabled);

    void advanceTime(double seconds);

private:
    /// In pixels and radians a second.
    Point speed_{0, -100};
    double rotationSpeed_ = 0;
    double gravity_;
    bool burning_ = false;
};

} // namespace game::ui
