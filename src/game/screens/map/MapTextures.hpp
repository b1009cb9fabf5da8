#pragma once

#include "game/Prelude.hpp"
#include "game/screens/map/MapTile.hpp"
#include "runtime/display/Image.hpp"

namespace game::screens::map {

/// The centre of a cell in map units.
inline Point centreOf(Cell cell) {
    return Point(cell.x * tileSize, cell.y * tileSize);
}

/// Adds a shared picture that turns and scales about its middle; with a `width`, scaled to that.
Ref<Image> addCentredPicture(Sprite& parent, std::string_view textureName, double width = 0);

/// The pictures of the path's pieces.
class MapTextures {
public:
    MapTextures();

    /// The piece for a cell of the path: centred, turned and tinted.
    Ref<Image> getTile(const MapTile& tile) const;
    /// The ground beneath so many cells that are all like this one, centred and turned.
    Ref<Image> getTrail(const MapTile& tile, int cells) const;
    Texture* textureOf(const MapTile& tile) const;

private:
    Ref<Texture> straightDots_;
    Ref<Texture> straightSolid_;
    Ref<Texture> cornerDots_;
    Ref<Texture> cornerSolid_;
    Ref<Texture> level_;
    Color tint_;
};

} // namespace game::screens::map
