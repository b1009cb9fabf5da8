#include "game/screens/map/MapSheet.hpp"

#include "game/Root.hpp"
#include "game/screens/map/LevelButton.hpp"
#include "game/screens/map/MapSky.hpp"

#include <algorithm>

namespace game::screens::map {
namespace {

constexpr int rowsPerBand = 16;
/// How far a level's picture stands above its cell.
constexpr double buttonLift = 2.2 * tileSize;
constexpr double numberHeight = 26;
constexpr double digitOverlap = 2;

Ref<Sprite> numberLabel(int number) {
    const auto label = make<Sprite>();
    double x = 0;
    for (const char digit : std::to_string(number)) {
        const auto glyph = addCentredPicture(*label, "font/" + std::to_string(int{digit}));
        glyph->setX(x + glyph->width() / 2);
        x += glyph->width() - digitOverlap;
    }
    label->alignPivot();
    label->scaleToHeight(numberHeight);
    return label;
}

} // namespace

MapSheet::MapSheet(MapData data, Callback<const MapTile&> onLevelTapped)
    : data_(std::move(data)), sky_(add<Sprite>()), atlas1_(add<Sprite>()), atlas2_(add<Sprite>()) {
    atlas1_->setName("atlas1");
    atlas2_->setName("atlas2");
    // It stretches the bounds, from which the scale and the drag's limits follow, over the whole grid.
    add<Quad>(MapData::horTiles * tileSize, data_.verTiles() * tileSize)->setVisible(false);

    addSky();
    addTrail();
    for (const Cell cell : data_.path())
        addPathPiece(data_.getTile(cell));
    for (const Cell cell : data_.levelPositions())
        addLevel(data_.getTile(cell), onLevelTapped);
}

Sprite& MapSheet::bandOf(Sprite& layer, int row) {
    const int band = row / rowsPerBand;
    while (layer.numChildren() <= band)
        layer.add<Sprite>()->setDrawsWithinBounds(true);
    return static_cast<Sprite&>(*layer.childAt(band));
}

void MapSheet::addSky() {
    sky_->setTouchable(false);
    for (const SkyProp& prop : strewSky(data_)) {
        const auto picture = addCentredPicture(bandOf(*sky_, prop.cell.y), prop.texture, prop.width);
        picture->setPosition(centreOf(prop.cell));
        if (prop.mirrored)
            picture->setScaleX(-picture->scaleX());
    }
}

void MapSheet::addTrail() {
    const std::vector<Cell>& path = data_.path();
    for (auto first = path.begin(); first != path.end();) {
        const MapTile tile = data_.getTile(*first);
        // A run ends with its band, or the next band's markers would cover it.
        const auto end = std::find_if(first + 1, path.end(), [&](Cell cell) {
            const MapTile& next = data_.getTile(cell);
            return next.type != tile.type || next.subType != tile.subType ||
                   cell.y / rowsPerBand != tile.pos.y / rowsPerBand;
        });
        if (tile.type != MapTile::TYPE_LEVEL) {
            const auto piece = textures_.getTrail(tile, static_cast<int>(end - first));
            piece->setPosition((centreOf(*first) + centreOf(end[-1])) * 0.5);
            piece->setTouchable(false);
            bandOf(*atlas2_, tile.pos.y).addChild(piece);
        }
        first = end;
    }
}

void MapSheet::addPathPiece(const MapTile& tile) {
    const auto piece = textures_.getTile(tile);
    piece->setName("path" + std::to_string(pieces_.size()));
    piece->setPosition(centreOf(tile.pos));
    piece->setTouchable(false);
    // The path runs over the levels' markers, which reach a little into the rows below.
    Sprite& band = bandOf(*atlas2_, tile.pos.y);
    band.addChildAt(piece, tile.type == MapTile::TYPE_LEVEL ? 0 : band.numChildren());
    pieces_.push_back(piece);
}

void MapSheet::addLevel(const MapTile& tile, const Callback<const MapTile&>& onTapped) {
    Sprite& band = bandOf(*atlas2_, tile.pos.y);
    const auto icon = band.add<Sprite>();
    icon->setName(std::to_string(tile.level));
    icon->setPosition(centreOf(tile.pos));
    icon->addChild(numberLabel(tile.level + 1));

    const auto button = icon->add<LevelButton>(tileSize * MapData::levelThumbTileWidth, tile, onTapped);
    button->setName("button");
    button->setY(-buttonLift);
    if (tile.level == Root::inst->playerMapLevel)
        button->startBulging();
    buttons_.push_back(button);

    const Point origin = icon->position() + button->position();
    const auto moveOut = [origin](Node* part, Sprite& destination) {
        part->setPosition(origin + part->position());
        destination.addChild(part);
    };
    if (!button->isBonusLevel)
        moveOut(button->thumb(), bandOf(*atlas1_, tile.pos.y));
    if (button->sc)
        moveOut(button->sc, band);
}

Cell MapSheet::playerCell() {
    for (const Cell level : data_.levelPositions())
        for (const Cell beside : {Cell{level.x - 1, level.y}, Cell{level.x + 1, level.y}})
            if (data_.getTile(beside).isPlayerPos)
                return beside;
    return {};
}

Image* MapSheet::thumbOf(int level) const {
    return level >= 0 && level < std::ssize(buttons_) ? buttons_[level]->thumb() : nullptr;
}

void MapSheet::makeSolid(int index) {
    if (index < 0 || index >= std::ssize(pieces_))
        return;
    MapTile& tile = data_.getTile(data_.path()[index]);
    tile.isSolidPath = true;
    pieces_[index]->setTexture(textures_.textureOf(tile));
}

} // namespace game::screens::map
