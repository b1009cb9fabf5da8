#pragma once

#include "art/sound/signal/Clip.hpp"

namespace art::sound {

/// A second-order filter.
class Filter {
public:
    static Filter lowPass(double hertz);
    static Filter highPass(double hertz);
    /// The higher the quality, the narrower the band.
    static Filter bandPass(double hertz, double quality);

    Clip operator()(Clip clip) const;

private:
    Filter(double hertz, double quality);
    void run(Clip& clip, float Frame::*side) const;

    double cosine_;
    double damping_;
    /// The weights of the present input and the two before it.
    double b0_ = 0, b1_ = 0, b2_ = 0;
};

} // namespace art::sound
