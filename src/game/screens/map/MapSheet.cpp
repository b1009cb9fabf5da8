/*
 * Builds the scrolling map in small portions and then lends it to one visit after another.
 * Repeated calls of makeMore go through the parts in order, filling three layers that are split
 * into bands of rows; only when it returns true is the sheet ready for a visit. startVisit
 * compares what is drawn with the current records and redraws the differences, and endVisit cuts
 * the layers back to the child counts noted while building. The lists of pieces, buttons and looks
 * run parallel to the data's path and levels, so an index into one serves for the other.
 */
#include "game/screens/map/MapSheet.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/screens/map/LevelButton.hpp"
#include "runtime/motion/FrameScheduler.hpp"

#include <algorithm>

namespace game::screens::map {
namespace {

// Both the path layer and the picture layer use this split, and addTrail cuts its runs by it, so
// all of them must go by the same number.
constexpr int rowsPerBand = 16;
/// How far a level's picture stands above its cell.
constexpr double buttonLift = 2.2 * tileSize;
constexpr double numberHeight = 26;
constexpr double digitOverlap = 2;

// Sets a number from one picture per digit, named by the character's code: 7 is "font/55".
Ref<Sprite> numberLabel(int number) {
    const auto label = make<Sprite>();
    double x = 0;
    for (const char digit : std::to_string(number)) {
        const auto glyph = addCentredPicture(*label, "font/" + std::to_string(int{digit}));
        // Glyphs are placed by their middle, so half the width is added to the left edge. Two
        // digits 20 wide get centres at 10 and 28, as each moves the next back by the overlap.
        glyph->setX(x + glyph->width() / 2);
        x += glyph->width() - digitOverlap;
    }
    // The pivot can be centred only once all digits are in, since it follows from their joint
    // bounds.
    label->alignPivot();
    label->scaleToHeight(numberHeight);
    return label;
}

} // namespace

MapSheet::MapSheet(MapData data)
    : campaign_(Campaign::running()), data_(std::move(data)), sky_(add<Sprite>()), atlas1_(add<Sprite>()),
      atlas2_(add<Sprite>()) {
    atlas1_->setName("atlas1");
    atlas2_->setName("atlas2");
    // It stretches the bounds, from which the scale and the drag's limits follow, over the whole grid.
    add<Quad>(MapData::horTiles * tileSize, data_.verTiles() * tileSize)->setVisible(false);
    sky_->setTouchable(false);
    // Counted after the last child of the sheet's own, so that endVisit takes off only what was
    // added later.
    ownChildren_ = numChildren();
}

// Works through the parts as a state machine: making_ is the current part and made_ the next item
// in it, so a call goes on where the last one stopped.
bool MapSheet::makeMore() {
    // Measured in instructions: a level costs seven path pieces, and the trail or the plan of the sky some hundreds.
    constexpr int workPerCall = 500;
    constexpr int levelWork = 7;
    constexpr int skyPropWork = 2;
    constexpr int wholePartWork = 300;

    const std::vector<Cell>& path = data_.path();
    const std::vector<Cell>& levels = data_.levelPositions();
    // Moving on by adding one makes the order of the Part enum the building order. The trail has
    // to come before the path, which is laid over it.
    const auto next = [this] {
        making_ = static_cast<Part>(static_cast<int>(making_) + 1);
        made_ = 0;
    };
    // The budget is checked between steps, so a call may run a little over: 72 levels come to 504.
    // A call that starts with the sky has 200 left, enough for 100 props.
    for (int work = 0; work < workPerCall && making_ != Part::Whole;) {
        switch (making_) {
        case Part::Sky:
            skyProps_ = strewSky(data_);
            work += wholePartWork;
            next();
            break;
        case Part::SkyProps:
            if (made_ == skyProps_.size())
                next();
            else
                addSkyProp(skyProps_[made_++]);
            work += skyPropWork;
            break;
        case Part::Trail:
            addTrail();
            work += wholePartWork;
            next();
            break;
        case Part::Path:
            if (made_ == path.size())
                next();
            else
                addPathPiece(data_.getTile(path[made_++]));
            ++work;
            break;
        case Part::Levels:
            if (made_ == levels.size())
                next();
            else
                addLevel(data_.getTile(levels[made_++]));
            work += levelWork;
            break;
        case Part::Whole:
            break;
        }
    }
    if (making_ != Part::Whole)
        return false;
    skyProps_ = {};
    eachFrame_.cancel();
    // Everything in this layer up to here belongs to the sheet, and endVisit removes what lies
    // beyond. The count must therefore be taken before a visit adds nodes on top.
    ownAboveAll_ = atlas2_->numChildren();
    return true;
}

void MapSheet::makeAcrossFrames() {
    const auto step = [this](double) {
        // The frame that asked belongs to the screen that asked.
        if (!std::exchange(firstFrame_, false))
            makeMore();
    };
    // The handle is kept so that makeMore can cancel the calls once the sheet is whole, whoever
    // made the last part.
    eachFrame_ = scheduler().everyFrame({this, step}).survivesStopAll();
}

void MapSheet::makeWhole() {
    while (!makeMore()) {
    }
}

MapSheet::Campaign MapSheet::Campaign::running() {
    return {.folder = Engine::inst->gameFolder,
            .gameID = Engine::inst->gameID,
            .levels = Root::inst->numAutoLevels,
            .scenes = Root::inst->num_levels};
}

// Throws when the level has no record, as the lookup is checked.
MapSheet::Look MapSheet::Look::of(int level) {
    const vo::LevelVO& record = Root::inst->mapLevels.at(level);
    return {.playmode = record.playmode,
            .difficulty = record.difficulty,
            .locked = record.locked,
            .canBeUnlocked = record.canBeUnlocked,
            .canPlayAgain = record.canPlayAgain,
            .highStars = record.highStars};
}

bool MapSheet::fits() const {
    // The number of records is compared too, because startVisit looks one up for every button.
    return campaign_ == Campaign::running() && std::ssize(Root::inst->mapLevels) == campaign_.levels;
}

// Needs a whole sheet. The progress is put into the tiles first, since the choice of each piece's
// texture depends on it.
void MapSheet::startVisit(int playerLevel, Callback<const MapTile&> onLevelTapped) {
    onLevelTapped_ = std::move(onLevelTapped);
    data_.showProgress(playerLevel);
    for (std::size_t index = 0; index < pieces_.size(); ++index) {
        // Only the texture can differ between visits; a piece's place and turn depend on the path,
        // which stays the same.
        Texture* texture = textures_.textureOf(data_.getTile(data_.path()[index]));
        if (pieces_[index]->texture() != texture)
            pieces_[index]->setTexture(texture);
    }
    for (std::size_t level = 0; level < buttons_.size(); ++level)
        if (looks_[level] != Look::of(static_cast<int>(level)))
            addButton(static_cast<Sprite&>(*buttons_[level]->parent()), data_.getTile(data_.levelPositions()[level]));
    bulging_ = Root::inst->playerMapLevel;
    // The player's level may lie past the last button, and then none pulses.
    if (std::cmp_less(bulging_, buttons_.size()))
        buttons_[bulging_]->startBulging();
}

void MapSheet::endVisit() {
    onLevelTapped_ = {};
    // Visit nodes sit behind the sheet's own in child order, so removing from the end never
    // touches the latter.
    while (std::cmp_greater(numChildren(), ownChildren_))
        removeChild(childAt(numChildren() - 1));
    while (std::cmp_greater(atlas2_->numChildren(), ownAboveAll_))
        atlas2_->removeChild(atlas2_->childAt(atlas2_->numChildren() - 1));
    // A pulse would go on off the stage. The button is made anew for the next visit, at its first size.
    if (std::cmp_less(bulging_, buttons_.size())) {
        buttons_[bulging_]->stopBulging();
        looks_[bulging_].reset();
    }
}

// Bands are made on demand and without gaps, so that a band's number is its child index: row 35
// falls in band 2, and bands 0 and 1 are made with it if need be. Other nodes may join the layer
// only after its last band, or they would be taken for one.
Sprite& MapSheet::bandOf(Sprite& layer, int row) {
    const int band = row / rowsPerBand;
    while (layer.numChildren() <= band)
        layer.add<Sprite>()->setDrawsWithinBounds(true);
    return static_cast<Sprite&>(*layer.childAt(band));
}

void MapSheet::addSkyProp(const SkyProp& prop) {
    const auto picture = addCentredPicture(bandOf(*sky_, prop.cell.y), prop.texture, prop.width);
    picture->setPosition(centreOf(prop.cell));
    // Negating the scale, rather than setting it to -1, keeps the width given above.
    if (prop.mirrored)
        picture->setScaleX(-picture->scaleX());
}

// Gathers neighbouring cells of the same type and shape into runs. Three level cells in columns 4
// to 6 give one picture stretched threefold, with its middle at x = 320. A vertical run through
// rows 14 to 17 is cut after row 15, where band 0 ends.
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
        // A level's cell gets no ground but still ends the run before it.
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
    // Index 0 puts a marker beneath all that the band holds so far, the trail included.
    band.addChildAt(piece, tile.type == MapTile::TYPE_LEVEL ? 0 : band.numChildren());
    pieces_.push_back(piece);
}

void MapSheet::addLevel(const MapTile& tile) {
    const auto icon = bandOf(*atlas2_, tile.pos.y).add<Sprite>();
    icon->setName(std::to_string(tile.level));
    icon->setPosition(centreOf(tile.pos));
    // Levels count from 0 in the data and in the icon's name, but the player sees them from 1.
    icon->addChild(numberLabel(tile.level + 1));
    addButton(*icon, tile);
}

// Serves both the first making and a later replacement; a level that already has an entry in
// buttons_ is replaced. Some of the button's parts are moved out into the bands, so they have to
// be taken off one by one as well.
void MapSheet::addButton(Sprite& icon, const MapTile& tile) {
    Sprite& band = bandOf(*atlas2_, tile.pos.y);
    Sprite& pictures = bandOf(*atlas1_, tile.pos.y);
    int pictureIndex = pictures.numChildren();
    if (std::cmp_less(tile.level, buttons_.size())) {
        // The list still holds the old button, so it stays alive until its entry is overwritten
        // below.
        LevelButton& old = *buttons_[tile.level];
        if (old.thumb()->parent() == &pictures)
            pictureIndex = pictures.childIndex(old.thumb());
        old.thumb()->removeFromParent();
        if (old.sc)
            old.sc->removeFromParent();
        old.removeFromParent();
    }

    const auto button = icon.add<LevelButton>(tileSize * MapData::levelThumbTileWidth, tile,
                                              Callback<const MapTile&>{this, &MapSheet::onLevelTapped});
    button->setName("button");
    button->setY(-buttonLift);
    const Look look = Look::of(tile.level);

    // Parts leave the button for a band, so the offsets of icon and button are added to their own.
    // For column 5, row 10 this is (320, 499.2), from 640 less the lift of 140.8.
    const Point origin = icon.position() + button->position();
    const auto moveOut = [origin](Node* part, Sprite& destination, int index) {
        part->setPosition(origin + part->position());
        destination.addChildAt(part, index);
    };
    // A bonus level's picture stays inside its button.
    if (!button->isBonusLevel)
        moveOut(button->thumb(), pictures, pictureIndex);
    // Above its own level, below the next one's.
    if (button->sc)
        moveOut(button->sc, band, band.childIndex(&icon) + 1);

    if (std::cmp_less(tile.level, buttons_.size())) {
        buttons_[tile.level] = button;
        looks_[tile.level] = look;
    } else {
        // Appending gives the right index only because levels are first made in ascending order.
        buttons_.push_back(button);
        looks_.push_back(look);
    }
}

// Looks left and then right of each level for the tile marked as the player's, and falls back on
// cell (0, 0) when there is none.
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
    // An avatar standing before the first level reports -1, which has no piece.
    if (index < 0 || index >= std::ssize(pieces_))
        return;
    MapTile& tile = data_.getTile(data_.path()[index]);
    // Marked before the texture is chosen, since textureOf goes by this flag.
    tile.isSolidPath = true;
    pieces_[index]->setTexture(textures_.textureOf(tile));
}

} // namespace game::screens::map
