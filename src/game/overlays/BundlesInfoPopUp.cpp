/*
 * Lays a notice out as one sentence that runs through a real button: text, the button in place of
 * its name, then the rest of the text. Each piece starts at nextY, and moveBelow takes that
 * position on for the next. The button and the close button both end in close.
 */
#include "game/overlays/BundlesInfoPopUp.hpp"

#include "game/Config.hpp"
#include "game/overlays/AdDummy.hpp"
#include "game/ui/IconButton.hpp"
#include "game/ui/MainMenuButton.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::overlays {

BundlesInfoPopUp::BundlesInfoPopUp() {
    setup(static_cast<int>(hei * 0.15), true);
    addCloseButton({this, &BundlesInfoPopUp::close});
    enterGameScreen("Game select info Pop Up");
    animateIn();
}

void BundlesInfoPopUp::createContent() {
    moveBelow(contentLevel->add<AdDummy>(wid, scaled(20), 0));
    addText("PLEASE NOTE\n\n You can play the included game now or download and play additional games! You can "
            "download or switch between games at any time by clicking on ",
            halfMargin * 0.6);
    // The button only closes this note, as the chooser it names is already underneath.
    const auto button = contentLevel->add<ui::MainMenuButton>(
        static_cast<int>(wid * 0.2), nextY, "<span class='primary'>Choose Game</span>",
        Callback<ui::MainMenuButton*>(this, &BundlesInfoPopUp::close), "chooseGame", Config::BTN_TYPE_CHOOSE_GAME);
    moveBelow(button);
    addText("from the main menu. \nEnjoy!", 0);
}

void BundlesInfoPopUp::addText(const char* text, double gapBelow) {
    moveBelow(utils::DrawUtils::createSmallLabel(contentLevel, margin, nextY, contentWid, text, 16 * scaleFactor),
              gapBelow);
}

} // namespace game::overlays
