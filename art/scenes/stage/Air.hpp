#pragma once

#include "art/scenes/core/Vec3.hpp"

#include <functional>

namespace art::scenes {

/// How light and air behave in one place, whatever the mood.
struct Air {
    /// Points to the sun. With z above 0 the sun is behind the subject.
    Vec3 sunDirection{0.6, 0.75, -0.15};
    /// Things further than this from a point cast no sun shadow on it; short under a canopy that `dapple` stands for.
    float shadowReach = 60;
    /// How much sun comes through unseen leaves, from 0 to 1, at the point where the ray meets the level y = 0.
    std::function<float(Vec3)> dapple;
    /// Everything nearer than this is indoors: no fog, snow or rain, and the mood's room light.
    float roomDepth = 0;
    /// Scales the light that fills the shadows.
    float ambient = 1;
    /// How far apart things darken and colour each other.
    float bounceReach = 1.2F;

    float fogStart = 10;
    /// The share of light lost per metre.
    float fogRate = 0.02F;
    /// 0 under an open sky; 1 in a wood or a cave, where the distance is coloured fog and no sky shows.
    float enclosure = 0;
    /// The strength of sunbeams, and the depths between which they show. Keep them behind the subject.
    float shafts = 0;
    float shaftStart = 8;
    float shaftEnd = 20;
    /// The pixel at which the moon stands at night, and its radius.
    Vec3 moon{850, 220, 46};

    /// No item hides further away than this.
    float playDepth = 12;
    /// Scales the automatic exposure.
    float brightness = 1;
    /// Bends everything by up to this many metres, so that no edge is ruler-straight.
    float crookedness = 0;
};

} // namespace art::scenes
