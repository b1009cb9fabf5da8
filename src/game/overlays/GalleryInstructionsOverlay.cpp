#include "game/overlays/GalleryInstructionsOverlay.hpp"

#include "game/ui/MenuButton.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/LocalStorage.hpp"

namespace game::overlays {

GalleryInstructionsOverlay::GalleryInstructionsOverlay() : Dialog({}, false) {
    setup(static_cast<int>(hei * 0.3), true);
    enterGameScreen("GalleryInstructionsOverlay");
    animateIn();
}

void GalleryInstructionsOverlay::createContent() {
    nextY = animModifiedHei = 3 * vMargin;
    const auto hint = utils::DrawUtils::createTitleLabel(contentLevel, margin, nextY, contentWid,
                                                         "Tilt your device to explore the scene in 3D", scaled(22));
    moveBelow(hint, 3 * vMargin);
    enter(hint).y(0);

    const Callback<const std::string&> onContinue{this, &GalleryInstructionsOverlay::playTransitionOut};
    const auto button = contentLevel->add<ui::MenuButton>(contentWid / 2, scaled(60), "Continue", buttonLabelSize,
                                                          onContinue, false, true);
    button->setPosition(halfWid - contentWid / 4, nextY);
}

void GalleryInstructionsOverlay::finish() {
    storage->setGalleryHintSeen(true);
    Dialog::finish();
}

} // namespace game::overlays
