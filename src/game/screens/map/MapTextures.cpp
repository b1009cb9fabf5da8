/*
 * Turns a path tile into a picture by choosing a texture and a rotation, so that a few drawings
 * serve every direction. The textures are looked up once, when the object is made, and then shared
 * by all pieces; the assets must be loaded by then. A piece's rotation is fixed on making, while
 * its texture can later be swapped for the one textureOf names.
 */
#include "game/screens/map/MapTextures.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "runtime/assets/AssetManager.hpp"

namespace game::screens::map {
namespace {

/// The straight art runs from left to right, and the corner art joins the top and left edges.
int quarterTurnsOf(MapTile::SubType shape) {
    // Example: CDR enters from the top and leaves to the right. One clockwise turn takes the art's
    // top edge to the right and its left edge to the top, which joins just these two.
    switch (shape) {
    case MapTile::SUBTYPE_PATH_VER:
    case MapTile::SUBTYPE_PATH_CDR:
        return 1;
    case MapTile::SUBTYPE_PATH_CLD:
        return 2;
    case MapTile::SUBTYPE_PATH_CRD:
        return 3;
    // The horizontal straight and the corner CDL fit the art as drawn.
    default:
        return 0;
    }
}

bool isStraight(const MapTile& tile) {
    return tile.subType == MapTile::SUBTYPE_PATH_HOR || tile.subType == MapTile::SUBTYPE_PATH_VER;
}

} // namespace

Ref<Image> addCentredPicture(Sprite& parent, std::string_view textureName, double width) {
    const auto picture = parent.add<Image>(Root::assets->getTexture(textureName));
    picture->alignPivot();
    picture->setSmoothing(Smoothing::Trilinear); // or the map would shimmer as it moves when zoomed out
    // A width of 0 keeps the texture's own size.
    if (width > 0)
        picture->scaleToWidth(width);
    return picture;
}

MapTextures::MapTextures()
    : straightDots_(Root::assets->getTexture("straightDots")),
      straightSolid_(Root::assets->getTexture("straightSolid")), cornerDots_(Root::assets->getTexture("cornerDots")),
      cornerSolid_(Root::assets->getTexture("cornerSolid")), level_(Root::assets->getTexture("level")),
      tint_(Config::getInstance()->theme_color) {}

Ref<Image> MapTextures::getTile(const MapTile& tile) const {
    const auto piece = make<Image>(textureOf(tile));
    piece->alignPivot();
    piece->setSmoothing(Smoothing::Trilinear);
    // A level's marker looks the same from all sides of the path, so it keeps its own colours and
    // is not turned.
    if (tile.type != MapTile::TYPE_LEVEL) {
        piece->setRotation(quarterTurnsOf(tile.subType) * std::numbers::pi / 2);
        piece->setColor(tint_);
    }
    return piece;
}

Ref<Image> MapTextures::getTrail(const MapTile& tile, int cells) const {
    const auto piece = make<Image>(Root::assets->getTexture(isStraight(tile) ? "straightTrail" : "cornerTrail"));
    piece->alignPivot();
    // The stretch acts along the art's own length, before the turn, so a vertical run of three
    // cells grows downwards and not sideways.
    piece->setScaleX(cells);
    piece->setRotation(quarterTurnsOf(tile.subType) * std::numbers::pi / 2);
    return piece;
}

// The pointer stays owned by this object. Equal tiles give the same pointer, which lets a caller
// compare it to see whether a piece must change.
Texture* MapTextures::textureOf(const MapTile& tile) const {
    if (tile.type == MapTile::TYPE_LEVEL)
        return level_;
    if (isStraight(tile))
        return tile.isSolidPath ? straightSolid_ : straightDots_;
    return tile.isSolidPath ? cornerSolid_ : cornerDots_;
}

} // namespace game::screens::map
