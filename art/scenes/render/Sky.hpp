#pragma once

#include "art/scenes/stage/Model.hpp"

namespace art::scenes {

/// The sky and the fog of a model. Directions are unit vectors.
class Sky {
public:
    explicit Sky(const Model& model);

    Vec3 sunDirection() const { return sunDirection_; }
    /// The sky with its clouds, stars and moon.
    Vec3 colour(Vec3 direction) const;
    /// The share of a point's light that fog replaces.
    float fogAt(Vec3 point) const;
    Vec3 throughFog(Vec3 colour, Vec3 point) const;

private:
    float nearSun(Vec3 direction) const;
    Vec3 fogColour(Vec3 direction) const;
    Vec3 withNightLights(Vec3 colour, Vec3 direction) const;
    Vec3 withClouds(Vec3 colour, Vec3 direction) const;

    const Model& model_;
    Vec3 sunDirection_;
    /// Where the sky is brightest: towards the sun, but drawn into the picture.
    Vec3 glowDirection_;
};

} // namespace art::scenes
