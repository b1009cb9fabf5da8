#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::torv {

/// The stars that burst from a golden ticket. They come from a pool, so a burst creates nothing.
class TicketParticles : public Sprite {
public:
    /// Until they are needed they wait unseen at `home`, which counts for the bounds.
    explicit TicketParticles(Point home);

    void burst(Point from, int count);

private:
    struct Particle {
        Ref<Image> image;
        Point direction;
        double speed = 0;
        double life = 0;
        /// Its flight is over.
        bool ready = true;
        /// The frames for which it still glows.
        int glow = 0;
    };

    void launch(Particle& particle, Point from) const;
    void advance(double seconds);
    void advance(Particle& particle, double seconds) const;

    Ref<Texture> star_;
    Ref<Texture> spark_;
    std::vector<Particle> pool_;
    std::size_t next_ = 0;
    Handle advancing_;
};

} // namespace game::torv
