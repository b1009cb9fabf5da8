/*
 * Lays out a scene's picture inside a border and makes the whole a button that calls `onTapped`.
 * Subclasses put their marks on it through `addMark`, as `showLocked` does with its padlock.
 */
#include "game/ui/Thumbnail.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/ui/listenForPresses.hpp"
#include "runtime/assets/AssetManager.hpp"

namespace game::ui {

namespace {

constexpr Color lockedTint = 0x555555;

double sceneProportion() {
    const Texture* first = Root::assets->getTexture("bg0");
    // Height over width, with 1.5 in place of a missing picture.
    return first ? first->height() / first->width() : 1.5;
}

} // namespace

Thumbnail::Thumbnail(int size, int idx, double scaleFactor) : idx(idx), border(scaleFactor) {
    const double pictureWidth = size - 2 * border;
    frame = Rect(0, 0, size, pictureWidth * sceneProportion());

    // The pictures repeat: with 10 levels, index 12 shows "bg2". The lower limit of 1 prevents a
    // division by zero.
    picture = add<Image>(Root::assets->getTexture("bg" + std::to_string(idx % std::max(Root::inst->num_levels, 1))));
    picture->setSize(pictureWidth, frame.height - 2 * border);
    picture->setPosition(border, border);

    setPivot(frame.centre());
    setTouchGroup(true);
    listenForPresses(this, {this, &Thumbnail::onTapped});
}

Ref<Image> Thumbnail::showLocked() {
    picture->setColor(lockedTint);
    auto padlock = make<Image>(Config::getInstance()->lock_tex);
    addMark(padlock, 0.33, 0.03);
    return padlock;
}

void Thumbnail::addMark(Node* mark, double height, double inset) {
    const Rect room = picture->bounds().inflated(-inset * picture->width(), -inset * picture->width());
    // The mark is scaled before it is placed, as its right edge depends on its final width. On a
    // picture 200 wide the padlock is 66 high and 6 from both edges.
    mark->scaleToHeight(height * picture->width());
    mark->setPosition(room.right() - mark->width(), room.y);
    mark->setTouchable(false);
    addChild(mark);
}

} // namespace game::ui
