/*
 * Tells the player that the bonus round is about to start. "Continue" plays the exit, and the end
 * of the exit starts the round through the callback given to the constructor.
 */
#include "game/overlays/BonusModeOverlay.hpp"

#include "game/ui/MenuButton.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::overlays {

using utils::DrawUtils;

BonusModeOverlay::BonusModeOverlay(Callback<> startBonusRound) {
    // The callback is kept for `onReverseAnimComplete`, the one place here that calls it.
    onLoadStartBonusRound = std::move(startBonusRound);
    setup(static_cast<int>(hei * 0.3), true);
    sound_mgr->playGameOverWon();
    animateIn();
}

void BonusModeOverlay::createContent() {
    const auto title = DrawUtils::createTitleLabel(contentLevel, 0, nextY, wid, "Bonus mode!", 48 * scaleFactor);
    moveBelow(title);
    const auto text = DrawUtils::createTitleLabel(
        contentLevel, 0, nextY, wid, "Items are worth more points.\nTime runs faster so hurry up!", 30 * scaleFactor);
    moveBelow(text, halfMargin);
    contentLevel
        ->add<ui::MenuButton>(contentWid, scaled(60), "Continue", buttonLabelSize,
                              Callback<const std::string&>{this, &BonusModeOverlay::playTransitionOut}, false, true)
        ->setPosition(margin, nextY);

    // The title waits above its place, and the panel is not to count that.
    animModifiedHei = -static_cast<int>(title->height());
    enter(title).y(title->y() - title->height());
    // Starting two screen widths to the left, the text is out of sight until it slides in.
    slideIn(text, -2 * wid);
}

void BonusModeOverlay::onReverseAnimComplete() {
    // The base finishes its part first, because the callback lets the caller remove this overlay.
    Overlay::onReverseAnimComplete();
    onLoadStartBonusRound();
}

} // namespace game::overlays
