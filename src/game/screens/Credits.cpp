/*
 * Shows the credits text from the configuration in a scrolling-independent column below an ad
 * placeholder, and returns to the main menu on closing.
 */
#include "game/screens/Credits.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/overlays/AdDummy.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::screens {

Credits::Credits() {
    setup(static_cast<int>(0.3 * hei), true);
    addCloseButton({this, &Credits::close});
}

void Credits::createContent() {
    moveBelow(contentLevel->add<overlays::AdDummy>(wid, 2 * vMargin, 0));
    moveBelow(utils::DrawUtils::createSmallLabel(contentLevel, margin, nextY, contentWid, config->creditsContent,
                                                 22 * scaleFactor));
}

void Credits::close() {
    // Cleared before the page is requested, so the flag is already false when the main menu loads.
    rootInst->showInterstitialAd = false;
    loadPageByID("mainMenu");
}

} // namespace game::screens
