/*
 * Cuts one picture into named textures from XML entries and finds them again by name. The
 * constructor does all the reading and checking, so a lookup afterwards only searches the finished
 * map. An entry with a bad scale or region is skipped, while a bad frame merely costs the texture
 * its frame.
 */
#include "runtime/assets/TextureAtlas.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/render/Texture.hpp"

#include <pugixml.hpp>

namespace runtime::assets {
namespace {

constexpr double largestFrame = 16384;
constexpr double largestScale = 16;

core::Rect rectOf(const pugi::xml_node& node, const char* x, const char* y, const char* width, const char* height) {
    return {node.attribute(x).as_double(), node.attribute(y).as_double(), node.attribute(width).as_double(),
            node.attribute(height).as_double()};
}

/// False for an empty rectangle, and for one with a member that is not a number.
bool liesWithin(const core::Rect& rect, const core::Rect& bounds) {
    return rect.width > 0 && rect.height > 0 && rect.x >= bounds.x && rect.y >= bounds.y &&
           rect.right() <= bounds.right() && rect.bottom() <= bounds.bottom();
}

} // namespace

TextureAtlas::TextureAtlas(render::Texture* picture, const pugi::xml_node& description) : picture_(picture) {
    for (const pugi::xml_node& entry : description.children("SubTexture")) {
        const std::string name = entry.attribute("name").value();
        const core::Rect region = rectOf(entry, "x", "y", "width", "height");
        const core::Rect frame = rectOf(entry, "frameX", "frameY", "frameWidth", "frameHeight");
        const double scale = entry.attribute("scale").as_double(1);
        // The range runs from 1/16 to 16. A scale that is not a number fails both comparisons, so
        // it is refused too.
        const bool saneScale = scale >= 1 / largestScale && scale <= largestScale;
        if (!saneScale || !liesWithin(region, {0, 0, picture->width(), picture->height()})) {
            core::trace("Assets | skipped the region " + name + " of " + picture->name());
            continue;
        }
        // Missing frame attributes read as 0, and that empty rectangle fails the test, so the
        // texture gets no frame. The bounds reach to both sides of the origin because a frame may
        // start at a negative offset.
        const bool trimmed = liesWithin(frame, core::Rect().inflated(largestFrame, largestFrame));
        const auto texture =
            core::make<render::Texture>(picture, region, trimmed ? std::optional(frame) : std::nullopt, scale);
        texture->setName(name);
        // A repeated name replaces the earlier region.
        regions_[name] = texture;
    }
}

// The atlas keeps its own reference to the result, and the map's transparent comparison allows the
// search without building a string.
render::Texture* TextureAtlas::getTexture(std::string_view name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : found->second.get();
}

} // namespace runtime::assets
