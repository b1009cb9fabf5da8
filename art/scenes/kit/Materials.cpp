/*
 * Computes procedural surface colours: each pattern takes a point on a shape and the material's
 * own colour, and returns the colour to paint there. Materials hold these functions as callbacks,
 * so none keeps state between points. Repetition comes from `fraction` and `zigzag`, and patterns
 * that go round an axis use the angle from `atan2`.
 */
#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {
namespace patterns {
namespace {

constexpr Vec3 cream = rgb(0xe8dcc0);

float fraction(float x) {
    return x - std::floor(x);
}

/// 0 in the middle of each unit and 1 at its ends.
float zigzag(float x) {
    return std::abs(fraction(x) * 2 - 1);
}

} // namespace

Vec3 writing(Vec3 at, Vec3 colour) {
    constexpr float linesPerMetre = 48;
    const float line = std::floor(at.y * linesPerMetre);
    // Scaling the line number into the noise gives every line its own word breaks.
    const bool inWord = at.z < 0.5F && noise({at.x * 45, line * 3.1F, 0}) > 0.3F;
    const bool inked = inWord && zigzag(at.y * linesPerMetre) < noise({at.x * 330, at.y * 160, 0}) * 0.75F;
    return inked ? mix(colour, rgb(0x3c2418), 0.85F) : colour;
}

Vec3 carpet(Vec3 at, Vec3 colour) {
    constexpr Vec3 gold = rgb(0xa88450), teal = rgb(0x2c4850);
    const float out = std::hypot(at.x, at.z) * 6.5F, band = std::floor(out), across = zigzag(out);
    // The repeat count 6 + 8 * band is whole (6, 14, 22 and so on), so the motif closes without a
    // seam where the angle wraps.
    const float motif = across + zigzag(std::atan2(at.z, at.x) / (2 * pi) * (6 + band * 8));
    const bool odd = int(band) % 2 == 1;
    if (across > 0.76F)
        return across > 0.88F ? colour * 0.4F : gold;
    return motif < 0.25F   ? cream * 0.45F
           : motif < 0.5F  ? (odd ? colour : teal)
           : motif < 0.66F ? gold
           : odd           ? teal
                           : colour;
}

Vec3 stripes(Vec3 at, Vec3 colour) {
    return fraction(at.x * 3.5F) < 0.5F ? colour : cream;
}

Vec3 gingham(Vec3 at, Vec3 colour) {
    return mix(cream, colour, ((fraction(at.x * 9) < 0.5F) + (fraction((at.y + at.z) * 9) < 0.5F)) * 0.5F);
}

Vec3 growthRings(Vec3 at, Vec3 colour) {
    // The noise sees only the direction from the axis, so cracks run straight outwards.
    const float split = ramp(0.035F, 0, std::abs(noise(unit(at * Vec3{1, 0, 1}) * 3) - 0.5F));
    return colour * (0.6F + 0.5F * zigzag(std::hypot(at.x, at.z) * 20 + noise(at * 7) * 1.3F)) * (1 - 0.5F * split);
}

Vec3 bands(Vec3 at, Vec3 colour) {
    const float height = zigzag(at.y * 9 + 0.07F * std::sin(std::atan2(at.z, at.x) * 12));
    return height < 0.16F ? cream : height < 0.28F ? colour * 0.35F : colour;
}

Vec3 weave(Vec3 at, Vec3 colour) {
    const float row = at.y * 45;
    // The turn spans 18 units, and each row shifts by half a unit to alternate over and under.
    const float overUnder = zigzag(std::atan2(at.z, at.x) * 9 / pi + std::floor(row) * 0.5F);
    return colour * (1.25F - 0.75F * square(zigzag(row))) * (1.1F - 0.75F * square(overUnder));
}

} // namespace patterns

} // namespace art::scenes
