/*
 * Shows a single hint with a leave button, and stores that it has been seen when the dialog
 * finishes, not when it opens. The button and the back key both pass through finish, so either way
 * out counts.
 */
#include "game/overlays/GalleryInstructionsOverlay.hpp"

#include "game/overlays/AdDummy.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/LocalStorage.hpp"

namespace game::overlays {

GalleryInstructionsOverlay::GalleryInstructionsOverlay() : Dialog({}, false) {
    setup(static_cast<int>(hei * 0.3), true);
    enterGameScreen("GalleryInstructionsOverlay");
    animateIn();
}

void GalleryInstructionsOverlay::createContent() {
    moveBelow(contentLevel->add<AdDummy>(wid, 3 * vMargin, 0));
    const auto hint = utils::DrawUtils::createTitleLabel(contentLevel, margin, nextY, contentWid,
                                                         "Tilt your device to explore the scene in 3D", scaled(22));
    moveBelow(hint, 3 * vMargin);
    enter(hint).y(0);

    addLeaveButton("Continue");
}

void GalleryInstructionsOverlay::finish() {
    // Stored first, so the flag is already set when the dialog is removed.
    storage->setGalleryHintSeen(true);
    Dialog::finish();
}

} // namespace game::overlays
