/*
 * Shows one panel tile at a time as a larger copy that slides up over the panel. The tile being
 * shown is remembered, and both toggling and random opening consult that memory to tell the open
 * tile from the others. Opening goes through the same clean-up as closing, so a new copy starts
 * from an empty, still sprite.
 */
#include "game/screens/play/EnlargedTile.hpp"

#include "game/Engine.hpp"
#include "game/utils/ArrayUtils.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::screens::play {
namespace {

constexpr double slideSeconds = 0.2;

} // namespace

EnlargedTile::EnlargedTile(const Rect& ui_rect) : panel_(ui_rect) {
    setVisible(false);
}

void EnlargedTile::toggle(GuessItem* tile) {
    tile == oldGuessItemClicked ? slideAway() : open(tile);
}

std::optional<Point> EnlargedTile::openAnother(std::vector<Ref<GuessItem>> tiles) {
    // With two or more tiles the open one is left out; a lone tile stays in and is opened afresh.
    if (tiles.size() > 1)
        std::erase(tiles, oldGuessItemClicked.get());
    GuessItem* tile = utils::ArrayUtils::random(tiles).value_or(nullptr);
    if (!tile || !tile->stage())
        return {};
    open(tile);
    return tile->parent()->localToGlobal({tile->x(), tile->y() - tile->pivotY()});
}

void EnlargedTile::open(GuessItem* tile) {
    // Clears the remembered tile too, which is why that is set again only at the end.
    hide();
    const int size = static_cast<int>(GuessItem::itemZoomSize * Engine::SCALE);
    // Centres the copy on the tile, then keeps it within the panel. On a panel 800 wide, a copy of
    // 200 for a tile at x 750 would span 650 to 850, so its left becomes 600 less the padding.
    double left = std::trunc(tile->x() - size / 2);
    if (left + size > panel_.width)
        left = panel_.width - size - tile->padding;
    else if (left < 0)
        left = tile->padding;

    const auto copy = add<GuessItem>(tile->sceneItem, size, tile->mode, nullptr, nullptr, tile->randomRotation);
    copy->setPosition(Point{left, 0} + copy->pivot());
    // Starts level with the panel's top; the tween lifts it by its own height, so that its bottom
    // edge comes to rest there.
    setY(panel_.y);
    setVisible(true);
    tweenTo(this, slideSeconds).y(panel_.y - height()).ease(Ease::QuintOut);
    oldGuessItemClicked = tile;
}

void EnlargedTile::slideAway() {
    // Forgotten before the slide ends, so that toggling the same tile meanwhile opens it again.
    oldGuessItemClicked = nullptr;
    if (visible())
        tweenTo(this, slideSeconds)
            .y(panel_.y + height() / 2)
            .ease(Ease::QuintOut)
            .onComplete({this, &EnlargedTile::hide});
}

void EnlargedTile::hide() {
    oldGuessItemClicked = nullptr;
    stopTweensOf(this);
    removeChildren(true);
    setVisible(false);
}

} // namespace game::screens::play
