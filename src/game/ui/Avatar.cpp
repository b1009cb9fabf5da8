/*
 * Shows one avatar picture and reports presses on it, whether it is locked or not. A locked cell
 * also carries a dimming cover and a coin. Unlocking removes the coin, fires the shared particles
 * and shrinks picture and cover together; `growBack` then drops the cover, restores the picture
 * and plays the flash.
 */
#include "game/ui/Avatar.hpp"

#include "game/Root.hpp"
#include "game/ui/FlashFX.hpp"
#include "game/ui/SpinningCoin.hpp"
#include "game/ui/listenForPresses.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/ParticleSystem.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {

// `addPicture` reads `size_` while `picture_` is being initialised, so `size_` must stay declared
// before it.
Avatar::Avatar(int avatarIndex, int size, Callback<Avatar&> onSelected, bool startsLocked, ParticleSystem* ps)
    : idx(avatarIndex), locked(startsLocked), size_(size), ps_(ps), picture_(addPicture(textureName(idx))) {
    if (locked) {
        lockCover_ = addPicture("avatarLock");
        lockCover_->setAlpha(0.7);
        // A size of 100 gives a side of 27 and a position of 86 on both axes, near the far corner.
        const double side = std::trunc(size / 3.6);
        coin_ = add<SpinningCoin>(SpinningCoin::MODE_INTERMITTENT);
        coin_->setSize(side, side);
        coin_->setPosition(std::trunc(size - side / 2), std::trunc(size - side / 2));
    }
    listenForPresses(this, {this, [this, onSelected] { onSelected(*this); }});
}

Ref<Image> Avatar::addPicture(const std::string& name) {
    const auto picture = add<Image>(Root::assets->getTexture(name));
    picture->alignPivot();
    picture->setSize(size_, size_);
    picture->setPosition(size_ / 2.0, size_ / 2.0);
    return picture;
}

void Avatar::unlock() {
    // The cover and coin can be taken away only once, so a second call stops here.
    if (!std::exchange(locked, false))
        return;
    removeChild(std::exchange(coin_, nullptr), true);
    if (ps_) {
        // The particle system is a sibling of the cell, so the picture's centre is converted to
        // the parent's coordinates.
        ps_->emitter = position() + picture_->position();
        ps_->start(0.8);
    }
    const auto implode = [](Image* part) {
        return tweenTo(part, 1).alpha(0).scale(0.05).ease(Ease::ExpoIn).delay(0.1).survivesStopAll();
    };
    implode(lockCover_);
    implode(picture_).onComplete({this, &Avatar::growBack});
}

void Avatar::growBack() {
    removeChild(std::exchange(lockCover_, nullptr), true);
    tweenTo(picture_, 0.5)
        .alpha(1)
        .width(size_)
        .height(size_)
        .ease(Ease::BackOut)
        .survivesStopAll()
        .onComplete({this, [this] { FlashFX::play(picture_); }});
}

} // namespace game::ui
