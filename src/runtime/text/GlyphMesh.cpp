#include "runtime/text/GlyphMesh.hpp"

#include "runtime/render/Painter.hpp"
#include "runtime/text/Fonts.hpp"
#include "runtime/text/GlyphAtlas.hpp"

#include <algorithm>

namespace runtime::text {
namespace {

/// Em sizes in pixels. From the first on, glyphs need no finer picture than the screen; beyond the second, they are
/// stretched.
constexpr double largeSize = 64;
constexpr double largestSize = 512;
/// A small glyph comes in this many positions between two pixels.
constexpr double shiftsPerPixel = 4;

} // namespace

void GlyphMesh::draw(render::Painter& painter, const Layout& layout, const std::optional<Glow>& glow) {
    if (layout.glyphs.empty() || !(layout.glyphs.front().size > 0))
        return;
    if (const Resolution wanted = resolutionFor(painter, layout); wanted != resolution_) {
        resolution_ = wanted;
        pieces_.clear();
        if (glow && glow->strength > 0)
            for (const PlacedGlyph& glyph : layout.glyphs)
                add(glyph, &*glow);
        for (const PlacedGlyph& glyph : layout.glyphs)
            add(glyph, nullptr);
    }

    render::Lanes& origin = painter.projection.origin;
    const render::Lanes exactOrigin = origin;
    if (resolution_.onPixelGrid)
        origin = render::Lanes{std::round(origin[0]), std::round(origin[1]), 1};
    for (const auto& [texture, edges, argb] : pieces_)
        painter.drawQuad(edges, render::Painter::allOver(argb), {&texture->storage()}, texture->coordinates());
    origin = exactOrigin;
}

GlyphMesh::Resolution GlyphMesh::resolutionFor(const render::Painter& painter, const Layout& layout) {
    const render::Projection& projection = painter.projection;
    const double size = layout.glyphs.front().size;
    const auto unscaled = [&](float scale) { return std::abs(scale / painter.pixelScale() - 1) < 0.005; };
    if (projection.upright() && unscaled(projection.xAxis[0]) && unscaled(projection.yAxis[1]) && size < largestSize)
        return {painter.pixelScale(), true};

    // Sizes go in half octaves, so that a text that grows needs few of them. Up to two pixels of a picture fall
    // on one of the screen, which is as many as bilinear sampling takes in.
    const double shown = size * projection.scaleAt(layout.textBounds.centre());
    const double step = std::floor(2 * std::log2(shown >= 1 ? shown : 1)) + (shown < largeSize ? 2 : 1);
    return {std::min(std::exp2(step / 2), largestSize) / size, false};
}

void GlyphMesh::add(const PlacedGlyph& glyph, const Glow* glow) {
    const double density = resolution_.density;
    GlyphAtlas::Key key{glyph.face, glyph.index, std::round(glyph.size * density * 64) / 64};
    core::Point pen = glyph.pen * density;
    if (resolution_.onPixelGrid) {
        const double shifts = key.size < largeSize ? shiftsPerPixel : 1;
        const double x = std::round(pen.x * shifts) / shifts;
        pen = {std::floor(x), std::round(pen.y)};
        key.shift = x - pen.x;
    }
    if (glow) {
        key.blur = std::round(glow->blur * density * 4) / 4;
        key.strength = glow->strength;
    }

    const auto [texture, offset] = Fonts::current().atlas().picture(key);
    if (!texture)
        return;
    const core::Point topLeft = (pen + offset) * (1 / density);
    const core::Point bottomRight = topLeft + core::Point{texture->width(), texture->height()} * (1 / density);
    const auto alpha = static_cast<std::uint32_t>(std::lround(255 * (glow ? std::clamp(glow->alpha, 0.0, 1.0) : 1)));
    pieces_.push_back({texture, render::Texture::Edges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y),
                       alpha << 24 | ((glow ? glow->color : glyph.color) & 0xFFFFFF)});
}

} // namespace runtime::text
