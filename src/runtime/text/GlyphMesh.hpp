#pragma once

#include "runtime/render/Texture.hpp"
#include "runtime/text/Layout.hpp"

#include <optional>
#include <vector>

namespace runtime::render {
class Painter;
}

namespace runtime::text {

/// The quads of one laid-out text, made again when it is shown at another size. A text that is neither scaled nor
/// turned gets glyphs that match the screen pixel for pixel; any other gets finer ones, which stay sharp as it moves.
class GlyphMesh {
public:
    void draw(render::Painter& painter, const Layout& layout, const std::optional<Glow>& glow);

private:
    struct Resolution {
        /// Pixels of a glyph's picture to a unit of the text.
        double density = 0;
        bool onPixelGrid = false;

        bool operator==(const Resolution&) const = default;
    };

    struct Piece {
        core::Ref<render::Texture> texture;
        render::Texture::Edges edges;
        std::uint32_t argb;
    };

    static Resolution resolutionFor(const render::Painter& painter, const Layout& layout);
    void add(const PlacedGlyph& glyph, const Glow* glow);

    Resolution resolution_;
    std::vector<Piece> pieces_;
};

} // namespace runtime::text
