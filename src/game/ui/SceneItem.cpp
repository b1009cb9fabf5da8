/*
 * Turns one entry of a scene into a picture in the scene's container and runs that picture's
 * animations. The constructor settles the type, finds the texture and places the picture; without
 * a texture it stops early and `gfx` stays null. The animations are tweens on `gfx`, so `onFound`
 * and `fadeOut` stop those tweens to have the last word. A ghost starts its endless loop as soon
 * as it is made.
 */
#include "game/ui/SceneItem.hpp"

#include "game/Root.hpp"
#include "game/ui/SoundManager.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/input/Gestures.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {
namespace {

std::string typeOf(const vo::SceneEntry& entry) {
    if (entry.isForeground())
        return std::string(SceneItem::ITEM_TYPE_FOREGROUND);
    // The scene data may spell the type with a trailing space, which would fail the exact
    // comparisons. Other types pass unchanged.
    return entry.type == "normal " ? std::string(SceneItem::ITEM_TYPE_NORMAL) : entry.type;
}

Texture* foregroundOf(int scene) {
    const std::string name = vo::SceneData::foregroundName(scene);
    // A scene need not have a foreground, so the name is tested before it is asked for.
    return Root::assets->hasTexture(name) ? Root::assets->getTexture(name) : nullptr;
}

/// Only the scene's own atlas is asked, as an item may share its name with a picture of the interface.
Texture* regionOf(int scene, const std::string& name) {
    const auto* atlas = Root::assets->getTextureAtlas(vo::SceneData::atlasName(scene));
    return atlas ? atlas->getTexture(name) : nullptr;
}

double ghostPause() {
    return 5 + random() * 5;
}

} // namespace

SceneItem::SceneItem(Sprite* container, int scene, const vo::SceneEntry& entry, double textureScaleFactor)
    : name(entry.name), itemType(typeOf(entry)), multiLocation(entry.multiLocation) {
    const bool foreground = itemType == ITEM_TYPE_FOREGROUND;
    Texture* texture = foreground ? foregroundOf(scene) : regionOf(scene, name);
    if (!texture)
        return;

    if (!foreground) {
        textureMask = make<Image>(texture);
        textureMask->setScale(textureScaleFactor);
        textureMask->setTextureMask();
    }
    gfx = container->add<Image>(texture);
    gfx->setName(name);
    gfx->setTouchable(false);
    // Cheat mode hides the large layers, foreground and background, and leaves the other items in
    // view.
    gfx->setVisible(!(Root::inst->cheatMode && (foreground || itemType == ITEM_TYPE_BACKGROUND)));
    place(entry, textureScaleFactor);
    if (itemType == ITEM_TYPE_GHOST) {
        gfx->setAlpha(0);
        ghostIn();
    }
}

void SceneItem::place(const vo::SceneEntry& entry, double scale) {
    // The entry gives the top left corner, but the picture turns and scales about its centre. At x
    // 100 and scale 2, a picture 50 wide gets the pivot 25 and the position 150, so its left edge
    // is still at 100. The size must be read before the scale is set.
    const Point half{std::trunc(gfx->width()) / 2, std::trunc(gfx->height()) / 2};
    gfx->setPivot(half);
    gfx->setScale(scale);
    gfx->setPosition(entry.x + half.x * scale, entry.y + half.y * scale);
}

void SceneItem::ghostIn() {
    // Each fade starts the other when it completes, after a pause of 5 to 10 seconds. Stopping the
    // tweens of `gfx` breaks the chain for good.
    tweenTo(gfx, 3).delay(ghostPause()).alpha(1).ease(Ease::BounceOut).onComplete({this, &SceneItem::ghostOut});
}

void SceneItem::ghostOut() {
    tweenTo(gfx, 2).delay(ghostPause()).alpha(0).ease(Ease::BounceIn).onComplete({this, &SceneItem::ghostIn});
}

void SceneItem::turnOn() {
    if (detectClickViaBounds || !gfx || tapping_.active())
        return;
    gfx->setTouchable(true);
    tapping_ = listenForTaps(gfx, {this, &SceneItem::onTap});
}

void SceneItem::onTap() {
    if (!isCorrect(this))
        return SoundManager::getInstance()->playPickupWrongSFX();
    tapping_.cancel();
    gfx->setTouchable(false);
    onFound();
    onSelected(this);
}

void SceneItem::showHint() {
    if (!gfx)
        return;
    // A wobble ends where it began, so one that interrupts another must begin at rest.
    gfx->setRotation(0);
    // A ghost may be transparent just now, and its hint must be seen.
    gfx->setAlpha(1);
    tweenTo(gfx, 0.2).rotation(0.5).alpha(0.5).ease(Ease::SineInOut).yoyo(13);
}

void SceneItem::pulse() {
    // The random delay keeps several pulsing items out of step.
    if (gfx)
        tweenTo(gfx, 0.3).delay(random() * 0.3).scale(gfx->scale() * 1.2).yoyo(Tween::forever);
}

void SceneItem::onFound() {
    SoundManager::getInstance()->playPickupSFX();
    gfx->setRotation(0);
    stopTweensOf(gfx);
}

void SceneItem::stopAnim() {
    stopTweensOf(this);
}

void SceneItem::removeBackLayer() {
    // The layer is a sibling of the picture, found by name: "lamp" takes "lamp_back" with it. This
    // works only while the picture still has its parent.
    if (inScene())
        gfx->parent()->removeChild(gfx->parent()->childByName(name + "_back"), true);
}

void SceneItem::fadeOut() {
    if (!inScene())
        return;
    removeBackLayer();
    // A running ghost or hint tween would go on changing the alpha against this fade.
    stopTweensOf(gfx);
    tweenTo(gfx, 0.8).alpha(0).ease(Ease::QuadIn).onComplete({this, [this] { gfx->removeFromParent(true); }});
}

} // namespace game::ui
