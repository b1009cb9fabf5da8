/*
 * Lays out a text and a leave button below some empty room, from strings that present() stores
 * first.
 */
#include "game/overlays/TextDialog.hpp"

#include "game/overlays/AdDummy.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::overlays {

void TextDialog::present(std::string text, std::string buttonLabel, const std::string& adScreen) {
    // Both strings must be in place before the page is built, because createContent() reads them.
    text_ = std::move(text);
    buttonLabel_ = std::move(buttonLabel);
    setup(static_cast<int>(hei * 0.3), true);
    enterGameScreen(adScreen);
    animateIn();
}

void TextDialog::createContent() {
    // Invisible, it only holds three margins of room above the text.
    const auto spacer = contentLevel->add<AdDummy>(wid, 3 * vMargin);
    spacer->setAlpha(0);
    moveBelow(spacer);

    const auto label =
        utils::DrawUtils::createSmallLabel(contentLevel, margin, nextY, contentWid, text_, 22 * scaleFactor);
    enter(label, 2 * animSpeed);
    moveBelow(label, vMargin);

    addLeaveButton(buttonLabel_);
}

} // namespace game::overlays
