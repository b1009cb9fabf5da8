/*
 * Wraps Embree to answer two questions about a set of triangle meshes: what a ray hits first, and
 * whether anything lies in its way. The constructor copies corner positions and indices into an
 * Embree scene and commits it, after which `cast` and `blocked` only read it. Embree reports a hit
 * as numbers, which `cast` uses to look up normals, texture and material in the meshes themselves,
 * so triangles and vertices already there must keep their places.
 */
#include "art/scenes/stage/Tracer.hpp"

#include <embree3/rtcore.h>

#include <stdexcept>

namespace art::scenes {
namespace {

/// One thread builds each hierarchy, which keeps it repeatable and leaves the cores to the other scenes.
RTCDevice device() {
    // Made on the first call and then shared by the scenes and geometries of all tracers.
    static const RTCDevice shared = rtcNewDevice("threads=1");
    if (!shared)
        throw std::runtime_error("the ray tracing library (libembree-dev) could not start");
    return shared;
}

void attach(RTCScene scene, const Mesh& mesh, unsigned id) {
    using Corners = decltype(Triangle::corners);
    RTCGeometry geometry = rtcNewGeometry(device(), RTC_GEOMETRY_TYPE_TRIANGLE);
    // Embree allocates and owns both buffers. The formats promise three packed floats and three
    // 32-bit indices at the start of each element, so `Vec3` and `corners` must keep that layout.
    auto* positions = static_cast<Vec3*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                                                 sizeof(Vec3), mesh.vertices.size()));
    auto* corners = static_cast<Corners*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                                                  sizeof(Corners), mesh.triangles.size()));
    if (!positions || !corners)
        throw std::bad_alloc();
    std::ranges::transform(mesh.vertices, positions, &Vertex::position);
    std::ranges::transform(mesh.triangles, corners, &Triangle::corners);
    rtcCommitGeometry(geometry);
    // The id is the mesh's index in `meshes_`, which is how `cast` finds the mesh again from
    // `geomID`.
    rtcAttachGeometryByID(scene, geometry, id);
    // The scene holds its own reference by now, so this gives up only the local one.
    rtcReleaseGeometry(geometry);
}

RTCRay makeRay(Vec3 origin, Vec3 direction, float reach) {
    // Keeps a ray that starts on a surface from hitting that surface at once. Like `reach`, it
    // counts in lengths of the direction.
    constexpr float nearest = 1e-4F;
    return {origin.x, origin.y, origin.z, nearest, direction.x, direction.y, direction.z, 0, reach, ~0U, 0, 0};
}

} // namespace

Tracer::Tracer(std::vector<const Mesh*> meshes, Use use) : meshes_(std::move(meshes)), scene_(rtcNewScene(device())) {
    rtcSetSceneBuildQuality(scene_, use == Use::FewRays ? RTC_BUILD_QUALITY_LOW : RTC_BUILD_QUALITY_MEDIUM);
    // Empty meshes are left out but still use up their id, so the later ids go on matching
    // `meshes_`.
    for (unsigned id = 0; id < meshes_.size(); ++id)
        if (!meshes_[id]->triangles.empty())
            attach(scene_, *meshes_[id], id);
    rtcCommitScene(scene_);
}

Tracer::~Tracer() {
    rtcReleaseScene(scene_);
}

std::optional<Hit> Tracer::cast(Vec3 origin, Vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{makeRay(origin, direction, reach), {}};
    // Embree leaves this field alone on a miss, so it has to be set beforehand for the test below
    // to work.
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(scene_, &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return std::nullopt;

    const Mesh& mesh = *meshes_[query.hit.geomID];
    const Triangle& triangle = mesh.triangles[query.hit.primID];
    // Weights the three corners by the barycentric coordinates: with u = 0.5 and v = 0.25, corner
    // 1 counts half and corners 0 and 2 a quarter each.
    const auto interpolate = [&](Vec3 Vertex::*member) {
        return mesh.vertices[triangle.corners[0]].*member * (1 - query.hit.u - query.hit.v) +
               mesh.vertices[triangle.corners[1]].*member * query.hit.u +
               mesh.vertices[triangle.corners[2]].*member * query.hit.v;
    };
    const Vec3 face{query.hit.Ng_x, query.hit.Ng_y, query.hit.Ng_z};
    const Vec3 normal = unit(interpolate(&Vertex::normal));
    // True if the smooth normal and the ray point to the same side of the flat face. Both products
    // contain `face`, so neither its length nor the triangle's winding matters. Testing the smooth
    // normal against the ray alone could flip it wrongly near an outline, where it leans away from
    // the face.
    const bool facesAway = dot(face, direction) * dot(face, normal) > 0;
    return Hit{query.ray.tfar, origin + direction * query.ray.tfar, facesAway ? -normal : normal,
               interpolate(&Vertex::texture), mesh.materials[triangle.material]};
}

bool Tracer::blocked(Vec3 origin, Vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    // An occluded ray is marked by a negative `tfar`, so a negative reach would read as blocked.
    // At zero the ray ends before it begins and hits nothing.
    RTCRay ray = makeRay(origin, direction, std::max(reach, 0.0F));
    rtcOccluded1(scene_, &context, &ray);
    return ray.tfar < 0;
}

} // namespace art::scenes
