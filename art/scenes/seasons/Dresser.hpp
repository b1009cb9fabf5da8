#pragma once

#include "art/scenes/kit/Kit.hpp"
#include "art/scenes/render/Airbrush.hpp"

namespace art::scenes {

/// Finds room for trimmings in a place that it knows nothing about. It sees the place as it was built, without them.
class Dresser {
public:
    explicit Dresser(Model& dressed);

    Model& model;
    Stage stage;

    /// Whether the middle of the picture is indoors.
    bool isRoom() const { return isRoom_; }
    /// The depth of the things that the picture is about.
    float subjectDepth() const { return subjectDepth_; }
    /// The usual level of the ground across the view at a depth.
    float groundAt(float depth) const;
    /// The metres that a pixel covers at a point.
    float pixelAt(Vec3 point) const { return point.z / model.camera.focal; }
    const Tracer& solids() const { return solids_; }

    /// Calls `visit` with the solid surfaces seen at random pixels.
    void scatter(int count, Area area, const std::function<void(const Hit&, Random&)>& visit);
    /// Builds up to `count` props on free level ground, towards the sides. `prop` builds at the origin within a radius
    /// of 1 and a height of `tallness`; that radius is about `pixels` in the picture. `suits` may refuse a spot.
    void stand(int count, float pixels, float tallness, const std::function<void(Random&)>& prop,
               const std::function<bool(const Hit&)>& suits = {});
    /// A line through the given pixels that passes in front of everything, but no nearer than it must.
    Path inFront(const Path& pixels) const;
    /// A cord in front of everything that sags between two pixels.
    Path swag(Vec3 from, Vec3 to, float sag) const;
    /// The pixel in the widest stretch of sky, with the radius of that stretch as its z.
    Vec3 widestSky() const;

    /// Calls `change` with the place and the material of every leaf, blade and petal.
    void recolourFoliage(const std::function<void(Vec3 at, Material&)>& change);
    /// What `build` makes shines a little, so that it keeps its colours in the shade of the picture's edge.
    void brightened(float glow, const std::function<void()>& build);
    /// A lamp that gives `brightness` at a distance of 100 pixels, unless the place has no lamps to spare.
    void lamp(Vec3 at, Vec3 brightness, float halo = 0.5F);

private:
    std::optional<Hit> seenAt(Vec3 pixel) const;
    bool isFree(const Hit& foot, float radius, float height) const;

    Tracer solids_;
    bool isRoom_ = false;
    float subjectDepth_ = 0;
    /// The pixels of the props and of the place's nooks and flames, with the room that each needs as its z.
    Path taken_;
    std::uint32_t seed_;
};

/// Whether a colour is another one, only lighter or darker.
inline bool isShadeOf(Vec3 colour, Vec3 other) {
    return dot(unit(colour), unit(other)) > 0.9995F;
}

inline bool isGreen(Vec3 colour) {
    return colour.y > colour.x && colour.y > colour.z;
}

/// The colour a share `t` of the way through a palette.
inline Vec3 gradient(std::initializer_list<unsigned> palette, float t) {
    const float position = saturate(t) * 0.999F * float(palette.size() - 1);
    const unsigned* from = palette.begin() + int(position);
    return mix(rgb(from[0]), rgb(from[1]), position - std::floor(position));
}

} // namespace art::scenes
