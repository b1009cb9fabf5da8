#pragma once

#include "art/scenes/kit/Furniture.hpp"

namespace art::scenes {

// What a traveller's rooms are furnished with.

/// A pattern of coasts, seas and ruled lines; the material's colour is the sea's.
Vec3 chartedSeas(Vec3 at, Vec3 colour);
/// A globe in a brass meridian, on a three-legged stand that is three times its radius high.
void standingGlobe(Stage& stage, Vec3 base, float radius);
/// A landscape in a gilt frame that stands on its bottom edge and faces -z.
void framedLandscape(Stage& stage, Vec3 base, float width, float height, Turn turn = {});
/// A buttoned armchair with a nook on its seat.
void wingChair(Stage& stage, Vec3 base, float yaw, const Material& cover);
void plumpCushion(Stage& stage, Vec3 centre, float width, const Material& cover, Turn turn = {});
/// A length of cloth that follows a path in folds; `across` is its width.
void drapedCloth(Stage& stage, const Path& path, Vec3 across, const Material& material);
/// A rolled sheet, tied in the middle.
void rolledChart(Stage& stage, Vec3 from, Vec3 to, float radius);
/// A tub with rolled charts standing in it.
void chartTub(Stage& stage, Vec3 base, float height);
/// An oblong rug with borders, a medallion and fringes.
void borderedRug(Stage& stage, Vec3 centre, float width, float depth, float yaw, Vec3 colour, Vec3 border);

} // namespace art::scenes
