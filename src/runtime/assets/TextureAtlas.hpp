#pragma once

#include "runtime/core/Object.hpp"

#include <map>
#include <string>

namespace pugi {
class xml_node;
}
namespace runtime::render {
class Texture;
}

namespace runtime::assets {

/// The named regions of one picture.
class TextureAtlas : public core::Object {
public:
    using Regions = std::map<std::string, core::Ref<render::Texture>, std::less<>>;

    /// Reads the `SubTexture` children of `description`. A region that does not lie on the picture is logged and
    /// left out.
    TextureAtlas(render::Texture* picture, const pugi::xml_node& description);

    render::Texture* texture() const { return picture_; }
    /// Null when there is no such region.
    render::Texture* getTexture(std::string_view name) const;
    const Regions& regions() const { return regions_; }

private:
    core::Ref<render::Texture> picture_;
    Regions regions_;
};

} // namespace runtime::assets
