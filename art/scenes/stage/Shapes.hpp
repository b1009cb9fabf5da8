#pragma once

#include "art/scenes/stage/Stage.hpp"

namespace art::scenes {

using Path = std::vector<Vec3>;

/// A point of an outline; for a lathe, a radius and a height.
struct Point {
    float x, y;

    constexpr Point(Number auto across, Number auto upwards) : x(float(across)), y(float(upwards)) {}
};
using Outline = std::vector<Point>;

/// A point of a sheet. Without a texture position it takes its own.
struct SheetPoint {
    Vec3 position, texture;

    SheetPoint(Vec3 at) : position(at), texture(at) {}
    SheetPoint(Vec3 at, Vec3 textureAt) : position(at), texture(textureAt) {}
};

/// The point a share `t` along a smooth curve through the path.
Vec3 along(const Path& path, float t);

/// A smooth surface; `pointAt(u, v)` is asked for a grid of values from 0 to 1.
void sheet(Stage& stage, int columns, int rows, const Material& material,
           const std::function<SheetPoint(float, float)>& pointAt);
/// A box with rounded edges, dented by up to `roughness` metres. Wood grain follows its longest side.
void box(Stage& stage, Vec3 centre, Vec3 size, const Material& material, float rounding = 0.012F, float roughness = 0);
/// A squared timber between two points.
void beam(Stage& stage, Vec3 from, Vec3 to, float thickness, const Material& material);
/// An ellipsoid; a `lumpiness` of 0.5 makes a boulder.
void blob(Stage& stage, Vec3 centre, Vec3 radii, const Material& material, float lumpiness = 0, int detail = 8);
/// Spins a smoothed profile around the upright through `base`. Repeat a point to get a crisp edge.
void lathe(Stage& stage, Vec3 base, float scale, const Outline& profile, const Material& material, int sides = 20);
/// An upright cylinder with flat ends.
void cylinder(Stage& stage, Vec3 base, float radius, float height, const Material& material, int sides = 20);
/// A tapering, open-ended tube along a smooth path; a `gnarl` of 0.2 makes a trunk or a root.
void tube(Stage& stage, const Path& path, float startRadius, float endRadius, const Material& material,
          float gnarl = 0);
/// A ring around an axis.
void hoop(Stage& stage, Vec3 centre, float radius, float thickness, const Material& material, Vec3 axis = up);
/// A flat shape facing -z. Every corner of the outline must be in sight of the corners' mean.
void slab(Stage& stage, Vec3 origin, const Outline& outline, float thickness, const Material& material);
/// A folded leaf or petal; `width` is a share of its length.
void leaf(Stage& stage, Vec3 stalk, Vec3 direction, Vec3 facing, float length, float width, Vec3 colour);
/// A blade of grass that bends through `middle`.
void blade(Stage& stage, Vec3 root, Vec3 middle, Vec3 tip, float width, Vec3 colour);

} // namespace art::scenes
