#pragma once

#include "runtime/render/Texture.hpp"

#include <compare>
#include <map>

namespace runtime::text {

class Face;
struct Coverage;

/// White pictures of glyphs, packed into shared textures so that many texts draw in one batch.
class GlyphAtlas {
public:
    struct Key {
        const Face* face;
        unsigned index;
        /// The em size, and the pen's distance from the pixel grid, in pixels of the picture.
        double size;
        double shift = 0;
        /// With a strength, the picture is that of the glyph's glow.
        double blur = 0;
        double strength = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): Clang 14 takes the comparison with 0 for a pointer.
        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        /// Null for a blank. It stays good when the atlas forgets it.
        core::Ref<render::Texture> texture;
        /// From the pen to the top left corner.
        core::Point offset;
    };

    Picture picture(const Key& key);

private:
    core::Ref<render::Texture> pack(const Coverage& coverage);
    void startPage();

    std::map<Key, Picture> pictures_;
    core::Ref<render::Texture> page_;
    int pageCount_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfFilled_ = 0;
};

} // namespace runtime::text
