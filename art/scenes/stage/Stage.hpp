#pragma once

#include "art/scenes/core/Noise.hpp"
#include "art/scenes/core/Random.hpp"
#include "art/scenes/stage/Model.hpp"
#include "art/scenes/stage/Tracer.hpp"

#include <memory>

namespace art::scenes {

/// Angles in radians. Yaw turns +x towards +z, roll turns +x towards +y, pitch turns +y towards +z.
struct Turn {
    float yaw = 0, roll = 0, pitch = 0;
};

/// What places and props build on. Positions are in the current frame (see `move`) unless they come from the
/// camera or from `pick`, which speak of the world.
class Stage {
    struct Frame {
        Vec3 origin, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
        bool inForeground = false;
    };

public:
    /// Restores the stage's frame when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(Stage& stage, const Frame& frame);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Stage& stage_;
        Frame saved_;
    };

    explicit Stage(Model& model);

    const Mood& mood;
    Camera& camera;
    Air& air;

    /// Moves, turns and scales all that is built while the result lives.
    Scope move(Vec3 to, Turn turn = {}, float scale = 1);
    /// What is built while the result lives goes into the slightly blurred layer in front of the items.
    Scope foreground();
    Vec3 toWorld(Vec3 point) const;
    Vec3 directionToWorld(Vec3 direction) const;
    /// A sequence of a prop's own, seeded by where it stands, so that no edit reshuffles the rest of the place.
    Random random(Vec3 at, std::uint32_t salt = 0) const;

    /// A flame's or a bulb's light, scaled by the mood. A candle has a strength of about 0.1, a lantern 0.5.
    void lamp(Vec3 at, Vec3 colour, float radius = 0.05F, float halo = 1);
    /// A light that the mood does not scale and that has no halo: daylight from a window, or a painter's fill.
    void fillLight(Vec3 at, Vec3 colour, float radius = 0.3F);
    void sprite(Sprite sprite);

    /// Offers a hiding spot, which is preferred to those found automatically: the point under a standing item, or
    /// the point that a hanging one is tied to. With an item's name (one of the place's favourites) it is for that
    /// item.
    void nook(Vec3 at, Rest rest = Rest::Standing, std::string item = {});
    /// Keeps items off a part of the picture.
    void keepClear(Area area);
    /// Says that the scenery holds something like this item, which is then not hidden here.
    void shows(std::string item);

    /// The solid surface seen at a pixel, or the first one below a point of the world. Both survey anew after solid
    /// shapes were added, which is slow: gather the points first and build afterwards, or use `scatter`.
    std::optional<Hit> pick(float x, float y);
    std::optional<Hit> below(Vec3 point);
    /// Calls `grow` with the solid surfaces seen at `count` random pixels, and a sequence of its own for each.
    void scatter(int count, Area area, const std::function<void(const Hit&, Random&)>& grow);

    /// Starts a shape: gives the mesh that it belongs in, with the material added as the last one.
    Mesh& meshFor(const Material& material);

private:
    Vec3 bendAt(Vec3 point) const;
    /// What is built at a hit is bent again, so the bend is taken out of it first.
    std::optional<Hit> straightened(std::optional<Hit> hit) const;
    const Tracer& survey();

    Model& model_;
    Frame frame_;
    std::unique_ptr<Tracer> survey_;
    std::size_t surveyedTriangles_ = 0;
};

} // namespace art::scenes
