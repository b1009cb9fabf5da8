/*
 * Shows the avatars in a grid and lets the player pick one. A tap on a free avatar stores the
 * choice and closes the dialog. A tap on a locked one opens a purchase dialog on top and leaves
 * this one open. Whether an avatar is locked is read from the storage at each tap, so a delivered
 * purchase counts from the next tap on.
 */
#include "game/overlays/AvatarSelector.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/overlays/TokensGenericUnlock.hpp"
#include "game/ui/Avatar.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/Grid.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/ParticleSystem.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::overlays {

AvatarSelector::AvatarSelector(Callback<> onAvatarSelected, bool fadesOut)
    : Dialog(std::move(onAvatarSelected), fadesOut) {
    setup(static_cast<int>(hei * 0.05), true);
    addCloseButton({this, &AvatarSelector::close});
    keepBackKey();
    enterGameScreen("AvatarSelector");
    animateIn();
    log("Open Avatar Screen");
}

void AvatarSelector::createContent() {
    const auto title =
        utils::DrawUtils::createTitleLabel(contentLevel, 0, 0, wid, "Choose your Avatar", 52 * scaleFactor);
    moveBelow(title, 2 * vMargin);
    enter(title).y(-title->height());
    // The title begins its entrance above its place, and this takes that height back out of the
    // panel's.
    animModifiedHei = -static_cast<int>(title->height());
    addGrid();
}

void AvatarSelector::addGrid() {
    const int columns = ScreenFit::avatarColumns();
    // The extra 1.4 leaves room for gaps and sides: at a width of 640, 4 columns give 640 / 5.4,
    // so 118 each, and 168 remain.
    const int size = static_cast<int>(wid / (columns + 1.4));
    const utils::Grid layout{
        .numColumns = columns, .elementWidth = size, .elementHeight = size, .padding = static_cast<int>(2.5 * vMargin)};

    // All avatars share this one effect. It has to be on the scheduler to move.
    const auto implosion = make<ParticleSystem>(*config->psImplosion, config->psStarTexture);
    implosion->scaleSizes(scaleFactor);
    implosion->config.emitterVariance = Point(size, size);
    scheduler().add(implosion);

    const auto grid = contentLevel->add<Sprite>();
    grid->setName("avatarsGrid");
    const Callback<ui::Avatar&> onTapped{this, &AvatarSelector::onAvatarTapped};
    for (int i = 0; i < utils::LocalStorage::avatarCount; ++i)
        grid->add<ui::Avatar>(i, size, onTapped, isLocked(i), implosion)->setPosition(layout.getXYviaCols(i));
    // The grid is centred before the effect joins it, so that only the avatars count for its
    // width. Being added last, the effect is drawn over them.
    grid->setPosition(std::trunc((wid - grid->width()) / 2), nextY);
    grid->addChild(implosion);
}

// Without coins in use every avatar is free, whatever the stored locks say.
bool AvatarSelector::isLocked(int avatar) const {
    return useCoins && storage->avatarsLocks.at(avatar);
}

void AvatarSelector::onAvatarTapped(ui::Avatar& avatar) {
    if (isLocked(avatar.idx))
        return offer(avatar);
    storage->cacheSelectedAvatar(avatar.idx);
    close();
    log("Change Avatar");
}

void AvatarSelector::offer(ui::Avatar& avatar) {
    // Delivery copies the index and goes through the storage, so it needs neither this dialog nor
    // the avatar. Only the visible part, `showUnlock`, refers to the avatar and is bound to it.
    const auto deliver = [idx = avatar.idx] { utils::LocalStorage::getInstance()->unlockAvatar(idx); };
    const auto showUnlock = [&avatar] {
        avatar.unlock();
        log("Buy New Avatar");
    };
    const auto picture = make<Image>(assetsManager->getTexture(ui::Avatar::textureName(avatar.idx)));
    add<TokensGenericUnlock>(TokensGenericUnlock::UNLOCK_AVATAR, Purchase{deliver, {&avatar, showUnlock}},
                             "Unlock Avatar", "Do you want to unlock this avatar?", Config::cost2UnlockAvatar, picture,
                             nullptr, "avatar");
    rootInst->unlockScreenInitiatorID = "map";
    log("Click New Avatar");
}

} // namespace game::overlays
