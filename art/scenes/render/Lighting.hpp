#pragma once

#include "art/scenes/core/Random.hpp"
#include "art/scenes/render/Sky.hpp"
#include "art/scenes/stage/Tracer.hpp"

namespace art::scenes {

constexpr std::size_t mostLamps = 96;

/// Estimates the light that reaches points of a model. One call is noisy; neighbouring calls average out.
class Lighting {
public:
    explicit Lighting(const Model& model);

    const Model& model() const { return model_; }
    const Sky& sky() const { return sky_; }
    /// The nearest thing along a ray, glowing things included.
    std::optional<Hit> look(Vec3 origin, Vec3 direction, float reach = 1e6F) const;
    /// Everything that casts a shadow.
    const Tracer& obstacles() const { return obstacles_; }

    /// How much of the sun reaches a point, from 0 to 1.
    float sunReaching(Vec3 point, Random& random) const;
    Vec3 fromLamps(Vec3 point, Vec3 normal, Random& random) const;
    /// Light from the sky and from the things around.
    Vec3 fromSurroundings(Vec3 point, Vec3 normal, Random& random) const;
    /// The lamps' highlights in a mirror direction.
    Vec3 highlights(Vec3 point, Vec3 normal, Vec3 mirrored) const;
    /// The light that a surface gives off, in less detail than the eye gets.
    Vec3 leaving(const Hit& hit, Random& random) const;
    /// Sunbeams and lamp halos in front of a depth. `jitter`, from 0 to 1, shifts the samples along the ray.
    Vec3 haze(float x, float y, float depth, float jitter) const;

private:
    Vec3 ambient(Vec3 point, Vec3 direction) const;
    Vec3 sunbeams(Vec3 ray, float depth, float jitter) const;

    const Model& model_;
    Sky sky_;
    Tracer obstacles_, glowing_;
};

} // namespace art::scenes
