/*
 * Collects what a place builds into a `Model`. Positions are given in the current frame, which
 * `move` and `foreground` replace until their scope ends, and `toWorld` applies that frame and
 * then the crookedness. `pick`, `below` and `scatter` go the other way: they cast rays at the
 * solid things built so far and return world positions with the bend taken out. Anything that is
 * to be found by them must be built first.
 */
#include "art/scenes/stage/Stage.hpp"

#include <utility>

namespace art::scenes {

// Installs the new frame and keeps the old one in a single step. Nested scopes must end in reverse
// order, or a stale frame comes back.
Stage::Scope::Scope(Stage& stage, const Frame& frame) : stage_(stage), saved_(std::exchange(stage.frame_, frame)) {}

Stage::Scope::~Scope() {
    stage_.frame_ = saved_;
}

Stage::Stage(Model& model) : mood(model.mood), camera(model.camera), air(model.air), model_(model) {}

Stage::Scope Stage::move(Vec3 to, Turn turn, float scale) {
    const auto rotate = [](Vec3& from, Vec3& towards, float angle) {
        const Vec3 turned = from * std::cos(angle) + towards * std::sin(angle);
        towards = towards * std::cos(angle) - from * std::sin(angle);
        from = turned;
    };
    // The origin is left unbent, because `toWorld` bends every finished point and would otherwise
    // bend it twice.
    Frame next{frame_.origin + directionToWorld(to), frame_.x * scale, frame_.y * scale, frame_.z * scale,
               frame_.inForeground};
    // The order matters: roll lifts the x axis that yaw has already turned, which is how `beam`
    // aims its timber.
    rotate(next.x, next.z, turn.yaw);
    rotate(next.x, next.y, turn.roll);
    rotate(next.y, next.z, turn.pitch);
    return {*this, next};
}

Stage::Scope Stage::foreground() {
    Frame next = frame_;
    next.inForeground = true;
    return {*this, next};
}

Vec3 Stage::toWorld(Vec3 point) const {
    const Vec3 straight = frame_.origin + directionToWorld(point);
    return straight + bendAt(straight);
}

Vec3 Stage::directionToWorld(Vec3 direction) const {
    return frame_.x * direction.x + frame_.y * direction.y + frame_.z * direction.z;
}

Random Stage::random(Vec3 at, std::uint32_t salt) const {
    // Uses the place before bending, so a change of crookedness does not reshuffle these draws.
    return Random(seedAt(frame_.origin + directionToWorld(at)) + salt * 7919);
}

void Stage::lamp(Vec3 at, Vec3 colour, float radius, float halo) {
    model_.lamps.push_back({toWorld(at), colour * mood.lamps, radius, halo});
}

void Stage::fillLight(Vec3 at, Vec3 colour, float radius) {
    model_.lamps.push_back({toWorld(at), colour, radius, 0});
}

void Stage::sprite(Sprite sprite) {
    sprite.position = toWorld(sprite.position);
    // `move` scales all three axes alike, so the length of one gives the scale.
    sprite.size *= length(frame_.y);
    model_.sprites.push_back(sprite);
}

void Stage::nook(Vec3 at, Rest rest, std::string item) {
    model_.nooks.push_back({toWorld(at), rest, std::move(item)});
}

void Stage::keepClear(Area area) {
    model_.clearAreas.push_back(area);
}

void Stage::shows(std::string item) {
    model_.lookalikes.insert(std::move(item));
}

std::optional<Hit> Stage::pick(float x, float y) {
    return straightened(survey().cast(camera.eye(), camera.ray(x, y)));
}

std::optional<Hit> Stage::below(Vec3 point) {
    return straightened(survey().cast(point, -up));
}

void Stage::scatter(int count, Area area, const std::function<void(const Hit&, Random&)>& grow) {
    const Tracer& surfaces = survey();
    const std::uint32_t seed = seedAt({area.left + area.right, area.top + area.bottom, count});
    for (int i = 0; i < count; ++i) {
        // Each try has its own generator, so however much `grow` draws, the next spot stays put.
        // Rays that hit nothing are skipped, so fewer than `count` may grow.
        Random random(seed + i);
        const float x = random(area.left, area.right);
        const float y = random(area.top, area.bottom);
        if (const auto hit = straightened(surfaces.cast(camera.eye(), camera.ray(x, y))))
            grow(*hit, random);
    }
}

Mesh& Stage::meshFor(const Material& material) {
    // The foreground comes first and takes every surface, even leaves and glow.
    Mesh& mesh = frame_.inForeground                 ? model_.foreground
                 : material.surface == Surface::Glow ? model_.glowing
                 : material.surface == Surface::Leaf ? model_.foliage
                                                     : model_.solid;
    mesh.materials.push_back(material);
    return mesh;
}

Vec3 Stage::bendAt(Vec3 point) const {
    return air.crookedness > 0 ? swirl(point * 0.9F) * air.crookedness : Vec3{};
}

std::optional<Hit> Stage::straightened(std::optional<Hit> hit) const {
    if (hit)
        hit->position += -bendAt(hit->position);
    return hit;
}

const Tracer& Stage::survey() {
    // Shapes only ever add triangles through this class, so a changed count means new scenery.
    // Foliage, glow and foreground stay out of it. Switching between building solid things and
    // picking rebuilds the tracer each time.
    if (!survey_ || surveyedTriangles_ != model_.solid.triangles.size()) {
        survey_ = std::make_unique<Tracer>(std::vector<const Mesh*>{&model_.solid}, Tracer::Use::FewRays);
        surveyedTriangles_ = model_.solid.triangles.size();
    }
    return *survey_;
}

} // namespace art::scenes
