/*
 * Gives the mini-games their frame and their way out. Closing lets the game destroy itself and
 * then asks for the mini-games page; the clean-up frees the shared scenes, runs the base class's
 * part and ends what the screen still owns.
 */
#include "game/minigames/MiniGameScreen.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/ui/IconButton.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::minigames {

void MiniGameScreen::addTitleAndCloseButton(Sprite* layer, const std::string& title) {
    // Made before the title, which takes its height from it, but added afterwards, so it lies on
    // top.
    const auto closeButton = makeTopRightButton(ui::icons::circledCross, {this, &MiniGameScreen::close});
    utils::DrawUtils::createMenuLabel(layer, margin, closeButton->y(), contentWid, title, titleFontSize,
                                      config->freeHandItalicFont)
        ->setTouchable(false);
    layer->addChild(closeButton);
}

Ref<Image> MiniGameScreen::makeBackdrop() const {
    const auto picture = make<Image>(levelsLoader.background());
    picture->setSize(wid, hei);
    picture->setBlendMode(BlendMode::None);
    return picture;
}

void MiniGameScreen::close() {
    destroy();
    loadPageByID("minigames");
}

void MiniGameScreen::giveUp() {
    close();
    rootInst->showAlert("Sorry, this game could not be loaded.");
}

void MiniGameScreen::cleanUp() {
    LevelsLoader::unloadAllLevelAssets();
    MenuScreen::cleanUp();
    endOwned();
}

} // namespace game::minigames
