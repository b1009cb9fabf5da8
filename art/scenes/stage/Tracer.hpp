#pragma once

#include "art/scenes/stage/Mesh.hpp"

#include <optional>

struct RTCSceneTy;

namespace art::scenes {

struct Hit {
    /// In lengths of the ray's direction.
    float distance;
    Vec3 position;
    /// Smooth, and turned towards the ray.
    Vec3 normal;
    Vec3 texture;
    Material material;
};

/// Casts rays against meshes as they were when it was made. They may grow afterwards, and must outlive it.
class Tracer {
public:
    enum class Use { FewRays, ManyRays };

    Tracer(std::vector<const Mesh*> meshes, Use use);
    ~Tracer();
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;

    std::optional<Hit> cast(Vec3 origin, Vec3 direction, float reach = 1e6F) const;
    bool blocked(Vec3 origin, Vec3 direction, float reach) const;

private:
    std::vector<const Mesh*> meshes_;
    RTCSceneTy* scene_;
};

} // namespace art::scenes
