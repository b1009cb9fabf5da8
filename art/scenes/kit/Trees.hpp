#pragma once

#include "art/scenes/kit/Plants.hpp"

namespace art::scenes {

/// The height of the ground at x and z.
using Ground = std::function<float(float, float)>;

inline Vec3 onGround(const Ground& ground, float x, float z) {
    return {x, ground(x, z), z};
}

/// Buttress roots around a trunk of the given radius, reaching `spread` times as far.
void roots(Stage& stage, Vec3 foot, float radius, float spread, const Ground& ground);
/// A whole broad-leaved tree in the mood's colours. Far trees do with less `detail`, which gives fewer, larger leaves.
void tree(Stage& stage, Vec3 foot, float height, float detail = 1);
void conifer(Stage& stage, Vec3 foot, float height, float detail = 1);
/// Tall trunks, crowns and undergrowth that fill the view between two depths, except where `open` says so.
void woodland(Stage& stage, const Ground& ground, float nearest, float furthest, int count,
              const std::function<bool(Vec3)>& open = {});
void stump(Stage& stage, Vec3 foot, float radius, float height, const Ground& ground);
/// A length of trunk with sawn ends.
void sawnLog(Stage& stage, Vec3 from, Vec3 to, float radius);
/// Logs stacked with their ends towards -z, `count` in the bottom row.
void woodpile(Stage& stage, Vec3 base, int count, int rows, float radius = 0.07F);
/// A cluster of shelf fungi on a trunk.
void bracketFungi(Stage& stage, Vec3 at, float radius, int count);

} // namespace art::scenes
