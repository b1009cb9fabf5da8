#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

// Walls and what is set in them stand in the plane z = 0 of the current frame and face -z.

/// Says where a wall is left out, by x and y.
using Opening = std::function<bool(float, float)>;

/// An opening with a round top; `centre` is the middle of the arc, and the sides run `legs` down from there.
Opening archway(Point centre, float radius, float legs);

/// Courses of single stones or bricks, 0.2 thick, with mortar between.
void masonry(Stage& stage, Point from, Point to, float course, const Material& material, const Opening& opening = {});
/// A solid wall, 0.1 thick.
void wall(Stage& stage, Point from, Point to, const Material& material, const Opening& opening = {});
/// Fills a box with `count` boards side by side along an axis (0 for x, 1 for y, 2 for z).
void planks(Stage& stage, Vec3 centre, Vec3 size, int axis, int count, const Material& material);
/// Flagstones or cobbles whose tops are at `centre`.
void paving(Stage& stage, Vec3 centre, float width, float depth, float stone, const Material& material);
/// The stones around an `archway`.
void arch(Stage& stage, Vec3 centre, float radius, float legs, float stone, const Material& material);
/// A shingled gable roof whose ridge runs `depth` along +z from `ridge`; the eaves are `reach` out and `drop` down.
void roof(Stage& stage, Vec3 ridge, float reach, float drop, float depth, const Material& material,
          float shingle = 0.24F);
/// A conical shingled roof above the middle of its eaves.
void turretRoof(Stage& stage, Vec3 base, float radius, float height, const Material& material, float shingle = 0.2F);
/// A ring of masonry: a tower, a well or a column.
void roundWall(Stage& stage, Vec3 base, float radius, float height, float course, const Material& material);
void chimney(Stage& stage, Vec3 base, float width, float height, const Material& material);

/// Windows lit from within, for the outside of a house.
void roundWindow(Stage& stage, Vec3 centre, float radius, float power = 0.3F);
void shutteredWindow(Stage& stage, Vec3 centre, float width, float height, const Material& shutters,
                     float power = 0.3F);
/// Diamond leading and a cross of bars, to be set in an `archway`.
void leadedLight(Stage& stage, Vec3 centre, float radius, float legs);
/// A round-topped plank door in a stone arch.
void door(Stage& stage, Vec3 threshold, float width, float height, const Material& material,
          const Material& stone = sandstone);

/// Steps that climb towards +z from the middle of the bottom one's front edge.
void stairs(Stage& stage, Vec3 foot, float width, int count, const Material& material, float rise = 0.16F,
            float tread = 0.26F);
void ladder(Stage& stage, Vec3 foot, Vec3 top, float width, const Material& material = oak);
void picketFence(Stage& stage, Vec3 from, Vec3 to, float height, const Material& material = paleWood);
/// Posts at the points of the path, and two rails.
void railing(Stage& stage, const Path& feet, float height, const Material& material = oak);
/// A humped bridge along x.
void footbridge(Stage& stage, Vec3 centre, float span, float width);

} // namespace art::scenes
