#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"

namespace game::minigames::match3 {

/// A glare that pulses, spins and falls. It is hidden between its lives.
class Match3Particle : public Image {
public:
    explicit Match3Particle(Texture* glare);

    /// Stands still, grows and shrinks again.
    void shine(Point where);
    /// Flies away from the point.
    void burst(Point from);
    void update(double seconds);

private:
    void begin(Point where, Point speed);

    Point speed_;
    double spin_ = 0;
    /// Seconds of life left.
    double ttl = 0;
    double gravity = 0;
    double zoomSpeed_;
};

} // namespace game::minigames::match3
