/*
 * Finds room for extra props in a finished scene by casting rays at its solid mesh. The
 * constructor samples the view first and from that sets the subject's depth, whether the place
 * counts as a room, and the pixels already spoken for. Later calls lean on those values: stand
 * draws candidates from scatter, tests them with isFree and adds each accepted prop to the taken
 * list, while swag passes its curve to inFront. Every scatter also moves the shared seed on, so
 * changing the order of calls changes where things land.
 */
#include "art/scenes/seasons/Dresser.hpp"

#include "art/scenes/render/Lighting.hpp"

#include <utility>

namespace art::scenes {
namespace {

// Takes a copy because it sorts. An even count gives the upper of the two middle values, so 1, 2,
// 3, 4 gives 3.
float medianOf(std::vector<float> values, float otherwise) {
    std::ranges::sort(values);
    return values.empty() ? otherwise : values[values.size() / 2];
}

// Leaves z out, since the callers keep a radius, a room or a depth there.
float apart(Vec3 pixel, Vec3 other) {
    return std::hypot(pixel.x - other.x, pixel.y - other.y);
}

} // namespace

Dresser::Dresser(Model& dressed)
    : model(dressed), stage(dressed), solids_({&dressed.solid}, Tracer::Use::FewRays),
      seed_(seedAt({dressed.camera.height, dressed.camera.horizon, dressed.air.playDepth})) {
    // Trimmings are placed by rays, which already meet the bent shapes.
    model.air.crookedness = 0;
    std::vector<float> depths;
    scatter(600, {150, 500, 1050, 1400}, [&](const Hit& hit, Random&) {
        if (hit.position.z < model.air.playDepth)
            depths.push_back(hit.position.z);
    });

    // A median keeps a few very near or far hits from shifting the subject. With no hit inside the
    // play depth it falls back to that depth.
    subjectDepth_ = medianOf(depths, model.air.playDepth);

    isRoom_ = subjectDepth_ < model.air.roomDepth;
    // The room is in pixels, so later distance tests against this list work in the picture and not
    // in metres.
    const auto reserve = [this](Vec3 point, float room) {
        const Vec3 pixel = model.camera.project(point);
        taken_.push_back({pixel.x, pixel.y, room});
    };
    for (const Nook& nook : model.nooks)
        reserve(nook.position, 30);
    for (const Sprite& sprite : model.sprites)
        if (sprite.kind == Sprite::Kind::Flame)
            reserve(sprite.position, 60);
}

void Dresser::scatter(int count, Area area, const std::function<void(const Hit&, Random&)>& visit) {
    // Without this step two calls over the same area would look at the same pixels.
    seed_ = scramble(seed_);
    for (int i = 0; i < count; ++i) {
        // Each pixel gets its own generator, so however many numbers a visit draws, the pixels
        // after it stay the same.
        Random random(seed_ + i);
        if (const auto hit = seenAt({random(area.left, area.right), random(area.top, area.bottom), 0}))
            visit(*hit, random);
    }
}

void Dresser::stand(int count, float pixels, float tallness, const std::function<void(Random&)>& prop,
                    const std::function<bool(const Hit&)>& suits) {
    scatter(4000, {pixels, 700, sceneWidth - pixels, sceneHeight - 30}, [&](const Hit& hit, Random& random) {
        const Vec3 pixel = model.camera.project(hit.position);
        // Props shrink with distance like the scene, but within limits: 40 pixels stays between 24
        // and 50.
        const float size = pixels * std::clamp(subjectDepth_ / pixel.z, 0.6F, 1.25F);
        const float radius = size * pixelAt(hit.position);
        // A placed prop reserves three times its size. Two props of 27 pixels therefore stand at
        // least 27 + 81 = 108 pixels apart.
        const auto crowds = [&](Vec3 other) { return apart(pixel, other) < size + other.z; };
        // The random threshold thins props out towards the middle: nearer than 180 pixels is
        // refused, beyond 520 passes, and between them the chance grows outwards.
        if (count == 0 || (suits && !suits(hit)) || std::abs(pixel.x - sceneWidth / 2.0F) < random(180, 520) ||
            std::ranges::any_of(taken_, crowds) || !isFree(hit, radius, radius * tallness))
            return;
        --count;
        taken_.push_back({pixel.x, pixel.y, size * 3});
        const auto local = stage.move(hit.position, {}, radius);
        prop(random);
    });
}

Path Dresser::inFront(const Path& pixels) const {
    // One depth serves the whole line. It starts at the subject, and 41 points along the line can
    // only pull it nearer, each tested also 60 pixels lower to leave room for what hangs there.
    float depth = subjectDepth_;
    for (int i = 0; i <= 40; ++i)
        for (const float drop : {0, 60})
            if (const auto hit = seenAt(along(pixels, i / 40.0F) + up * drop))
                depth = std::min(depth, hit->position.z);
    // With the subject at 10 and the nearest hit at 6 the line lies at 5.4. The floor of 4.5 stops
    // a single close object from drawing it right up to the eye.
    depth = std::max(depth * 0.9F, subjectDepth_ * 0.45F);
    Path path;
    for (const Vec3 pixel : pixels)
        path.push_back(model.camera.at(pixel.x, pixel.y, depth));
    return path;
}

Path Dresser::swag(Vec3 from, Vec3 to, float sag) const {
    Path pixels;
    // The bracket is 0 at both ends, 0.75 at i = 2 and 1 in the middle. Pixel rows count
    // downwards, so adding up makes the cord sag.
    for (int i = 0; i <= 8; ++i)
        pixels.push_back(mix(from, to, i / 8.0F) + up * (sag * (1 - square(i / 4.0F - 1))));
    return inFront(pixels);
}

float Dresser::groundAt(float depth) const {
    std::vector<float> levels;
    for (int x = 0; x <= sceneWidth; x += 40) {
        const Vec3 above = model.camera.at(x, 0, depth);
        float lowest = above.y;
        // Goes down through roofs and tabletops, starting again 0.3 beneath each hit until nothing
        // is left below. The last hit is the ground, and a column without one adds no level.
        while (const auto hit = solids_.cast({above.x, lowest - 0.3F, depth}, -up))
            lowest = hit->position.y;
        if (lowest < above.y)
            levels.push_back(lowest);
    }
    return medianOf(levels, 0);
}

Vec3 Dresser::widestSky() const {
    constexpr int step = 16, widest = 150, margin = 80;
    const Tracer leaves({&model.foliage, &model.foreground, &model.glowing}, Tracer::Use::FewRays);
    Path open, hidden;
    for (int y = 0; y < sceneHeight * 2 / 3; y += step)
        for (int x = 0; x < sceneWidth; x += step) {
            const Vec3 ray = model.camera.ray(x, y);
            // The slight upward slope asked of the ray keeps gaps along the horizon from counting
            // as sky.
            const bool isSky = ray.y > 0.03F && !seenAt({x, y, 0}) && !leaves.cast(model.camera.eye(), ray);
            (isSky ? open : hidden).push_back({x, y, 0});
        }
    // Zero radius marks failure: if no open pixel qualifies, the caller gets the moon's place with
    // z = 0.
    Vec3 best = model.air.moon * Vec3{1, 1, 0};
    for (Vec3 pixel : open) {
        if (std::min({pixel.x, sceneWidth - pixel.x, pixel.y - margin}) < margin)
            continue;
        pixel.z = widest;
        // The distance to the nearest covered sample is the radius of the open circle here, capped
        // at 150. On a tie the earlier pixel stays.
        for (const Vec3 other : hidden)
            pixel.z = std::min(pixel.z, apart(pixel, other));
        if (pixel.z > best.z)
            best = pixel;
    }
    return best;
}

void Dresser::recolourFoliage(const std::function<void(Vec3, Material&)>& change) {
    for (Mesh* mesh : {&model.foliage, &model.foreground}) {
        // Matches no real index, so the first triangle counts as a change. Each run of triangles
        // sharing a material then gets one call; the exchange must come before the leaf test so
        // that other surfaces end a run too.
        std::uint32_t last = ~0U;
        for (const Triangle& triangle : mesh->triangles)
            if (Material& material = mesh->materials[triangle.material];
                std::exchange(last, triangle.material) != triangle.material && material.surface == Surface::Leaf)
                change(mesh->vertices[triangle.corners[0]].position, material);
    }
}

void Dresser::brightened(float glow, const std::function<void()>& build) {
    // Materials are appended, so those from these counts onwards are the ones that build added.
    const std::size_t solid = model.solid.materials.size(), foliage = model.foliage.materials.size();
    build();
    for (const auto& [mesh, first] : {std::pair{&model.solid, solid}, {&model.foliage, foliage}})
        for (std::size_t i = first; i < mesh->materials.size(); ++i)
            mesh->materials[i].glow += glow;
}

void Dresser::lamp(Vec3 at, Vec3 brightness, float halo) {
    const Vec3 position = stage.toWorld(at);
    // Scaling with the square of this reach keeps a lamp's pool equally wide in the picture. Where
    // a pixel covers 0.01, the reach is 1 and the factor 1.09; twice as far away it is 4.09.
    const float reach = 100 * pixelAt(position);
    if (model.lamps.size() < mostLamps)
        model.lamps.push_back({position, brightness * (square(reach) + 0.09F), reach * 0.25F, halo});
}

std::optional<Hit> Dresser::seenAt(Vec3 pixel) const {
    return solids_.cast(model.camera.eye(), model.camera.ray(pixel.x, pixel.y));
}

bool Dresser::isFree(const Hit& foot, float radius, float height) const {
    const Vec3 at = foot.position, eye = model.camera.eye();
    // Outdoors these are awnings, toadstools and wares.
    const bool isFlimsy =
        !isRoom_ && (foot.material.surface == Surface::Cloth || foot.material.surface == Surface::Plain);
    if (foot.normal.y < 0.9F || !foot.material.holdsItems || isFlimsy || at.z > model.air.playDepth)
        return false;
    // Eight points round the rim and one in the centre must find ground within 0.3 of a radius
    // above or below the foot. A higher hit is an obstacle, a miss is an edge.
    for (int i = 0; i < 9; ++i) {
        const Vec3 rim = at + around(i * pi / 4) * (i < 8 ? radius * 0.75F : 0);
        const auto ground = solids_.cast(rim + up * height, -up, height + radius * 0.3F);
        if (!ground || ground->position.y > at.y + radius * 0.3F || ground->material.surface == Surface::Water)
            return false;
    }
    const Path outline{
        up * (height * 1.1F), up * (height / 2), {-radius / 2, height / 3, 0}, {radius / 2, height / 3, 0}};
    // Each ray spans exactly from the eye to a point of the prop, so the limit of 1 ignores
    // whatever stands behind it.
    return std::ranges::none_of(outline, [&](Vec3 offset) { return solids_.blocked(eye, at + offset - eye, 1); });
}

} // namespace art::scenes
