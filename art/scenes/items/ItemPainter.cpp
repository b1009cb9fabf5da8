#include "art/scenes/items/ItemPainter.hpp"

#include "art/scenes/core/Noise.hpp"

#include <array>

namespace art::scenes {
namespace {

constexpr int oversampling = 2;
constexpr float cordLength = 16;
constexpr Vec3 shadowColour{0.03, 0.025, 0.05};

/// The light at a point for surfaces that face the eye and lean left, right, up and down.
class LightProbe {
public:
    LightProbe(const Lighting& lighting, Vec3 point, float radius, float exposure) {
        constexpr int rays = 40;
        Random random(seedAt(point));
        for (std::size_t side = 0; side < leanings.size(); ++side) {
            const Vec3 normal = unit(leanings[side]);
            const float facingSun = saturate(dot(normal, lighting.sky().sunDirection()) * 0.7F + 0.25F);
            for (int i = 0; i < rays; ++i) {
                const Vec3 from = point + random.within({radius, radius, 0});
                light_[side] += lighting.model().mood.sun * (facingSun * 0.7F * lighting.sunReaching(from, random));
                light_[side] += lighting.fromLamps(from, normal, random);
                light_[side] += lighting.fromSurroundings(from, normal, random);
            }
        }
        // An item takes the colour of the scene's light, but only so much of its darkness or glare that it can still be
        // told apart.
        const float level = luma(light_[0] + light_[1] + light_[2] + light_[3]) / 4 + 1e-4F;
        const float wanted = std::clamp(0.95F * std::sqrt(level / rays * exposure), 0.66F, 1.5F) / exposure;
        for (Vec3& light : light_)
            light = mix(mix(luma(light), light, 0.92F) / level, 1, 0.1F) * wanted;
    }

    Vec3 lightFor(Vec3 normal) const {
        const Vec3 sideways = (light_[normal.x < 0 ? 0 : 1] - light_[4]) * std::abs(normal.x);
        const Vec3 upwards = (light_[normal.y > 0 ? 2 : 3] - light_[4]) * std::abs(normal.y);
        return higher(light_[4] + sideways + upwards, light_[4] * 0.35F);
    }

    /// Towards the brighter side, and always from above and in front.
    Vec3 keyDirection() const {
        return unit(
            {std::clamp(2 * luma(light_[1] - light_[0]) / luma(light_[1] + light_[0]), -0.7F, 0.7F), 0.7, -0.55});
    }

private:
    static constexpr std::array<Vec3, 5> leanings{
        {{-1, 0, -0.3}, {1, 0, -0.3}, {0, 1, -0.3}, {0, -1, -0.5}, {0, 0.25, -1}}};
    std::array<Vec3, 5> light_;
};

/// Puffs a flat picture up: broadly from its outline, finely from its drawing.
class Relief {
public:
    explicit Relief(const Image& art) {
        Image padded = cropped(art, -margin, -margin, art.width + 2 * margin, art.height + 2 * margin);
        for (Pixel& pixel : padded.cells)
            pixel.colour = luma(pixel.colour);
        fine_ = blurred(padded, 2);
        broad_ = blurred(padded, 10);
    }

    Vec3 normal(int x, int y) const {
        return unit({height(x - 1, y) - height(x + 1, y), height(x, y + 1) - height(x, y - 1) + 0.25F, -1.5});
    }
    /// 0 at the outline and 1 well inside it.
    float inside(int x, int y) const { return ramp(0.5F, 0.92F, fine_(x + margin, y + margin).alpha); }
    /// 1 on the outline, fading to 0 a pixel or two inside it.
    float rim(int x, int y) const { return ramp(0.8F, 0.45F, fine_(x + margin, y + margin).alpha); }

private:
    static constexpr int margin = 20;

    float height(int x, int y) const {
        const Pixel& fine = fine_(x + margin, y + margin);
        return broad_(x + margin, y + margin).alpha * 27 + fine.alpha * 3 + fine.colour.x * 6;
    }

    Image fine_, broad_;
};

/// How much of its own light and dark a picture keeps against the colours around it: the rest of its shading is
/// the scene's.
constexpr float ownShading = 0.3F;
/// The share of its colour that an item takes from what lies around it, by difficulty.
constexpr std::array borrowedHue{0.25F, 0.3F, 0.5F};

/// Repaints a poster picture in the scene's manner, in linear colour: its drawn outlines, flat gloss and cartoon
/// shading are evened out towards the colours around them, its hues drift towards the scenery's, and it is worn.
Image toned(const Image& art, Vec3 backdrop, float borrowed) {
    const Image around = blurred(art, std::max(2, art.width / 22));
    const Vec3 ground = toLinear(backdrop), groundHue = ground / (luma(ground) + 0.02F);
    Image result = art;
    result.each([&](int x, int y, Pixel& pixel) {
        if (pixel.alpha < 1e-3F)
            return;
        const Vec3 own = toLinear(pixel.colour / pixel.alpha);
        const Vec3 soft = toLinear(around(x, y).colour / std::max(around(x, y).alpha, 1e-3F));
        const float level = luma(own), evened = blend(luma(soft), level, ownShading);
        Vec3 colour = own * std::min((evened + 0.01F) / (level + 0.01F), 2.0F);
        colour = mix(colour, lower(groundHue, 2.5F) * luma(colour), borrowed);
        const Vec3 at(x, y, 0);
        colour = mix(luma(colour), colour, 0.86F) / (1 + luma(colour) * 0.5F) *
                 (0.6F + 0.55F * fractal(at * 0.07F) + 0.16F * noise(at * 0.45F));
        pixel.colour = colour * pixel.alpha;
    });
    return result;
}

/// Sharpens a picture inside its outline as much as the background is sharpened.
Image crisped(Image image) {
    const Image soft = blurred(image, 1);
    image.each([&](int x, int y, Pixel& pixel) {
        const Vec3 surround = soft(x, y).colour * (pixel.alpha / (soft(x, y).alpha + 1e-6F));
        pixel.colour = lower(higher(pixel.colour + (pixel.colour - surround) * 0.65F, 0), pixel.alpha);
    });
    return image;
}

/// The alpha of a patch at a scene position.
float alphaAt(const Patch& patch, float x, float y) {
    const int i = int(x) - patch.x, j = int(y) - patch.y;
    return patch.image.contains(i, j) ? patch.image(i, j).alpha : 0;
}

/// A nail at the spot, and a cord from it down to the picture.
void drawCord(Patch& layer, const Patch& picture, Vec3 nail, Vec3 backdrop) {
    float end = nail.y;
    while (end < picture.y + picture.image.height * 0.7F && alphaAt(picture, nail.x, end - 3) < 0.9F)
        ++end;
    const Vec3 twine = Vec3{0.42, 0.34, 0.22} + backdrop * 0.45F;
    layer.image.each([&](int i, int j, Pixel& pixel) {
        const Vec3 offset{layer.x + i + 0.5F - nail.x, layer.y + j + 0.5F - nail.y, 0};
        if (offset.y > 0 && nail.y + offset.y < end)
            pixel = over(Pixel{twine * (offset.x < 0 ? 1 : 0.6F), 1} * ramp(1.7F, 0.6F, std::abs(offset.x)), pixel);
        pixel = over(Pixel{twine * (0.45F - offset.y * 0.14F), 1} * ramp(3.6F, 2.4F, length(offset)), pixel);
    });
}

/// The column of a picture over its centre of weight, as a share of its width.
float balancePoint(const Image& art) {
    float moment = 0, weight = 0;
    for (int y = 0; y < art.height; y += 12)
        for (int x = 0; x < art.width; x += 6) {
            moment += x * art(x, y).alpha;
            weight += art(x, y).alpha;
        }
    return weight > 0 ? moment / weight / art.width : 0.5F;
}

} // namespace

Area ItemPainter::boundsOf(const Figure& figure, const Spot& spot) {
    const float width = std::round(figure.size.x * spot.scale), height = std::round(figure.size.y * spot.scale);
    const bool hangs = figure.rest == Rest::Hanging;
    const float above = hangs                           ? -cordLength
                        : figure.rest == Rest::Clinging ? height / 2
                        : figure.rest == Rest::Floating ? height * 0.84F
                                                        : height - 3;
    const float left = std::round(spot.pixel.x - width * (hangs ? balancePoint(figure.art) : 0.5F));
    const float top = std::round(spot.pixel.y - above);
    return {left, top, left + width, top + height};
}

Patch ItemPainter::picture(const Figure& figure, const Spot& spot, Difficulty difficulty) const {
    const Area bounds = boundsOf(figure, spot);
    const int width = int(bounds.right - bounds.left), height = int(bounds.bottom - bounds.top);
    const Camera& camera = lighting_.model().camera;
    const float x = bounds.left + width / 2.0F, y = bounds.top + height / 2.0F, depth = spot.pixel.z;
    const Vec3 middle = camera.at(x, y, depth - 0.03F), haze = lighting_.haze(x, y, depth, 0.5F);
    const LightProbe probe(lighting_, middle, std::min(width, height) * 0.3F * depth / camera.focal,
                           painting_.grade.exposure);
    const Vec3 key = probe.keyDirection(), halfway = unit(key + towardsEye);
    const float groundShade = figure.rest == Rest::Standing || figure.rest == Rest::Lying ? 0.35F : 0.12F;

    Image art = resized(figure.art, width * oversampling, height * oversampling);
    const Relief relief(art);
    const Image colours = toned(art, spot.backdrop, borrowedHue[int(difficulty)]);
    art.each([&](int i, int j, Pixel& pixel) {
        if (pixel.alpha < 1e-3F)
            return;
        const Vec3 normal = relief.normal(i, j), light = probe.lightFor(normal);
        const float form = (0.6F + 0.95F * square(saturate(dot(normal, key)))) * (0.36F + 0.64F * relief.inside(i, j)) *
                           (1 - groundShade * ramp(0.65F, 1, float(j) / art.height));
        const float sheen = 0.04F * std::pow(saturate(dot(normal, halfway)), 24.0F);
        const Vec3 colour = colours(i, j).colour / colours(i, j).alpha * mix(1, ink, 0.7F * relief.rim(i, j));
        const Vec3 lit = (colour + 0.006F + sheen) * light * form;
        pixel.colour = painting_.grade.apply(lighting_.sky().throughFog(lit, middle) + haze, x, y) * pixel.alpha;
    });
    return {crisped(resized(dabbed(art, brushRadius * oversampling), width, height)), int(bounds.left),
            int(bounds.top)};
}

Patch ItemPainter::shadow(const Patch& picture, Rest rest, const Spot& spot) const {
    constexpr int margin = 30;
    const Camera& camera = lighting_.model().camera;
    const float width = float(picture.image.width), height = float(picture.image.height);
    const float metres = std::max(width, height) * spot.pixel.z / camera.focal;
    const float slant = lighting_.sky().sunDirection().x > 0 ? -1 : 1;
    const bool grounded = rest != Rest::Hanging && rest != Rest::Clinging;

    Patch layer{
        {picture.image.width + 2 * margin, picture.image.height + 2 * margin}, picture.x - margin, picture.y - margin};
    layer.image.each([&](int i, int j, Pixel& pixel) {
        const float x = float(layer.x + i), y = float(layer.y + j);
        // The further behind the item a surface is, the further its shadow slips and the fainter it gets.
        const float gap = (painting_.depthAt(x, y) - spot.pixel.z) / metres;
        const float slip = 4 + 9 * saturate(gap);
        float shade = 0.5F * alphaAt(picture, x - slant * slip, y - slip * 0.8F) * ramp(2.2F, 0.3F, gap) *
                      ramp(-0.7F, -0.1F, gap);
        if (grounded) {
            const Vec3 fromFoot{(x - spot.pixel.x - slant * 3) / (width * 0.52F),
                                (y - spot.pixel.y + 2) / (7 + width * 0.09F), 0};
            shade = std::max(shade, 0.66F * ramp(1, 0.2F, length(fromFoot)) * ramp(1, 0.5F, std::abs(gap)));
        }
        pixel = Pixel{shadowColour, 1} * shade;
    });
    layer.image = blurred(layer.image, 2);
    if (rest == Rest::Hanging)
        drawCord(layer, picture, spot.pixel, spot.backdrop);
    return trimmed(layer);
}

Patch ItemPainter::cover(const Patch& picture, const Spot& spot) const {
    Patch layer = picture;
    layer.image.each([&](int i, int j, Pixel& pixel) {
        const int x = picture.x + i, y = picture.y + j;
        float nearer = 0;
        for (int corner = 0; corner < 4 && pixel.alpha > 0.01F; ++corner)
            nearer += painting_.depthAt(x + 0.15F + corner % 2 * 0.7F, y + 0.15F + corner / 2 * 0.7F) < spot.pixel.z;
        // Water closes over the bottom of what floats in it.
        const float sunk =
            spot.rest == Rest::Floating && pixel.alpha > 0.01F ? 0.85F * ramp(-4, 5, y - spot.pixel.y) : 0;
        pixel = painting_.background(x, y) * std::max(nearer / 4, sunk);
    });
    return trimmed(layer);
}

} // namespace art::scenes
