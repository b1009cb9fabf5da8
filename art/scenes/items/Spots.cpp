/*
 * Finds places where an item could stand, float, hang or cling, and measures what lies behind
 * them. findSpots gets candidates from probe, which casts random rays into the solid model, and
 * drops those that lie too deep, in fog or in glare. The nooks join after that filter, so it does
 * not apply to them. Scale and backdrop come last, because scale depends on the mean depth of the
 * final list.
 */
#include "art/scenes/items/Spots.hpp"

namespace art::scenes {
namespace {

constexpr int probes = 14000;
constexpr float thickestFog = 0.3F;

/// How far to each side, in pixels, a surface stays about level with the foot.
float supportAt(const Tracer& solids, const Hit& foot, float metresPerPixel) {
    // The ray runs from 8 pixels above the foot to 8 below it, so ground that drops further than
    // that counts as an edge.
    constexpr float step = 8, widest = 40, dip = 8;
    for (float reach = step; reach <= widest; reach += step)
        for (const float side : {-reach, reach}) {
            const auto beside =
                solids.cast(foot.position + Vec3{side, dip, 0} * metresPerPixel, -up, 2 * dip * metresPerPixel);
            // An edge on either side ends the search: one found at 24 pixels gives 16, and one at
            // 8 gives 0, which probe discards. A shoreline is an edge too, even where water and
            // land are level.
            if (!beside || (beside->material.surface == Surface::Water) != (foot.material.surface == Surface::Water))
                return reach - step;
        }
    return widest;
}

/// Whether a ledge is deep enough from front to back, with room above it: not the top of a stone in a wall.
bool isRoomy(const Tracer& solids, const Hit& foot, float metresPerPixel) {
    constexpr float headroom = 55, halfDepth = 11, dip = 9;
    const auto levelAt = [&](float z) {
        const Vec3 above = foot.position + Vec3{0, dip, z} * metresPerPixel;
        return solids.blocked(above, -up, 2 * dip * metresPerPixel) &&
               !solids.blocked(above, up, headroom * metresPerPixel);
    };
    // The ledge must hold 11 pixels in front of the foot, at it and 11 behind it.
    return levelAt(-halfDepth) && levelAt(0) && levelAt(halfDepth);
}

/// Drops a ray from somewhere near a visible point, which also finds shelves and boughs above eye level.
std::optional<Spot> ledgeNear(const Tracer& solids, const Hit& seen, float metresPerPixel, Random& random) {
    const Vec3 start = seen.position + Vec3{0, random(10, 50), random(-40, 25)} * metresPerPixel;
    const auto foot = solids.cast(start, -up, 100 * metresPerPixel);
    // With a unit normal, 0.85 allows a tilt of about 32 degrees. isRoomy casts up to six more
    // rays, so it comes last.
    if (!foot || foot->normal.y < 0.85F || !foot->material.holdsItems || !isRoomy(solids, *foot, metresPerPixel))
        return std::nullopt;
    return Spot{foot->position, foot->material.surface == Surface::Water ? Rest::Floating : Rest::Standing,
                supportAt(solids, *foot, metresPerPixel)};
}

bool takesNail(const Hit& hit) {
    const Surface surface = hit.material.surface;
    const bool soft = surface == Surface::Wood || surface == Surface::Bark || surface == Surface::Plaster;
    const bool isMasonry = surface == Surface::Stone && hit.material.moss < 0.3F;
    // No absolute value is below 0, so that limit refuses the remaining surfaces, mossy stone
    // among them.
    const float tilt = soft ? 0.3F : isMasonry ? 0.06F : 0;
    return hit.material.holdsItems && std::abs(hit.normal.y) < tilt && hit.normal.z < -0.7F;
}

/// Whether the surface carries on all round a point, so that something could cling there.
bool isBroad(const Painting& painting, Vec3 pixel) {
    for (int i = 0; i < 6; ++i) {
        const Vec3 offset = around(i * pi / 3) * 22;
        // The tolerance grows with distance: 0.1 at a depth of 4. The offset was turned in the x-z
        // plane, so its z serves as pixel y.
        if (std::abs(painting.depthAt(pixel.x + offset.x, pixel.y + offset.z) - pixel.z) > pixel.z * 0.025F)
            return false;
    }
    return true;
}

/// Whether something could hang from a point flat against the surface, or else freely under it.
bool hangsWell(const Painting& painting, Vec3 pixel) {
    int against = 0, free = 0;
    for (const float across : {-18, 0, 18})
        for (const float down : {35, 70}) {
            // Relative to depth: at 5, a sample within 0.07 is against the item, and one more than
            // 0.75 behind is free.
            const float gap = painting.depthAt(pixel.x + across, pixel.y + down) / pixel.z - 1;
            against += std::abs(gap) < 0.014F;
            free += gap > 0.15F;
        }
    // A mixture fails, since the item would then lie partly on an edge and partly over a gap.
    return against == 6 || free == 6;
}

/// Items keep out of flames and from in front of lamps.
bool isInGlare(const Model& model, const Spot& spot) {
    // Pixel y grows downwards, so a hanging item's middle is 50 pixels below its nail.
    const Vec3 middle = model.camera.project(spot.anchor) + up * (spot.rest == Rest::Hanging ? 50 : -30);
    const auto isNear = [&](Vec3 light) { return length(model.camera.project(light) - middle) < 62; };
    return std::ranges::any_of(model.lamps, [&](const Lamp& lamp) { return lamp.halo > 0 && isNear(lamp.position); }) ||
           std::ranges::any_of(model.sprites, [&](const Sprite& sprite) {
               return sprite.kind == Sprite::Kind::Flame && isNear(sprite.position);
           });
}

std::vector<Spot> probe(const Model& model, const Painting& painting, std::uint32_t seed) {
    const Tracer solids({&model.solid}, Tracer::Use::FewRays);
    std::vector<Spot> spots;
    for (int i = 0; i < probes; ++i) {
        // With a generator for each probe, the draws of one do not depend on how many numbers the
        // others used.
        Random random(seed + i);
        const Vec3 pixel{random(0, sceneWidth), random(0, sceneHeight), 0};
        const auto seen = solids.cast(model.camera.eye(), model.camera.ray(pixel.x, pixel.y));
        if (!seen)
            continue;
        const float depth = seen->position.z;
        if (const auto ledge = ledgeNear(solids, *seen, depth / model.camera.focal, random);
            ledge && ledge->support > 0)
            spots.push_back(*ledge);
        // The ray tests the solid model alone; this refuses points where the painting has
        // something more than 0.03 nearer.
        if (takesNail(*seen) && painting.depthAt(pixel.x, pixel.y) > depth - 0.03F) {
            // Every third probe tries clinging first, and falls back to hanging where the surface
            // is not broad.
            const bool clings = i % 3 == 0 && isBroad(painting, {pixel.x, pixel.y, depth});
            if (clings || hangsWell(painting, {pixel.x, pixel.y, depth}))
                spots.push_back({seen->position, clings ? Rest::Clinging : Rest::Hanging});
        }
    }
    return spots;
}

// Needs spot.pixel, and adds to backdrop, so it must run just once for a spot. The samples form a
// 7 by 7 grid, 66 pixels across.
void studyBackdrop(Spot& spot, const Painting& painting) {
    constexpr int side = 7;
    const float middle = spot.pixel.y + (spot.rest == Rest::Hanging ? 55 : spot.rest == Rest::Clinging ? 0 : -32);
    float squares = 0;
    for (int i = 0; i < side * side; ++i) {
        const Vec3 colour =
            painting
                .background(int(spot.pixel.x) + (i % side - side / 2) * 11, int(middle) + (i / side - side / 2) * 11)
                .colour;
        spot.backdrop += colour / (side * side);
        squares += dot(colour, colour) / (side * side);
    }
    // The mean square less the square of the mean is the variance; rounding can take it just below
    // 0, where the root would be NaN.
    spot.busyness = std::sqrt(std::max(0.0F, squares - dot(spot.backdrop, spot.backdrop)));
}

} // namespace

std::vector<Spot> findSpots(const Lighting& lighting, const Painting& painting, std::uint32_t seed) {
    const Model& model = lighting.model();
    std::vector<Spot> spots = probe(model, painting, seed);
    std::erase_if(spots, [&](const Spot& spot) {
        return spot.anchor.z > model.air.playDepth || lighting.sky().fogAt(spot.anchor) > thickestFog ||
               isInGlare(model, spot);
    });
    for (const Nook& nook : model.nooks)
        spots.push_back({.anchor = nook.position, .rest = nook.rest, .handPicked = true, .item = nook.item});

    float meanDepth = 0;
    for (const Spot& spot : spots)
        meanDepth += spot.anchor.z / float(spots.size());
    for (Spot& spot : spots) {
        spot.pixel = model.camera.project(spot.anchor);
        // Brings the item in front of its surface: a depth of 10 becomes 9.905.
        spot.pixel.z -= 0.025F + spot.pixel.z * 0.007F;
        // At the mean depth the scale is 1; at twice that the power gives 0.68, which is clamped
        // to 0.8.
        spot.scale = std::clamp(std::pow(meanDepth / spot.anchor.z, 0.55F), 0.8F, 1.2F);
        studyBackdrop(spot, painting);
    }
    return spots;
}

// Goes through the list greedily, so order matters: of three spots in a row, 60 pixels apart, it
// keeps the outer two if it starts at one end, but one if it starts in the middle.
std::size_t countApart(const std::vector<Spot>& spots) {
    constexpr float apart = 100;
    std::vector<Vec3> kept;
    for (const Spot& spot : spots) {
        const Vec3 pixel = spot.pixel * Vec3{1, 1, 0};
        if (Area{}.contains(pixel.x, pixel.y) &&
            std::ranges::none_of(kept, [&](Vec3 other) { return length(other - pixel) < apart; }))
            kept.push_back(pixel);
    }
    return kept.size();
}

} // namespace art::scenes
