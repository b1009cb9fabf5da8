/*
 * Supplies what the menu-like screens share: button metrics, the coin button, the tilt of
 * buttonLevel and the way in and out. A screen hands its tweens to playEntrance, which keeps them
 * in anim, and leave later runs that same timeline backwards before it navigates.
 */
#include "game/screens/MenuScreen.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/overlays/CoinsStatus.hpp"
#include "game/torv/TorvStartupFirst.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/TokensButton.hpp"
#include "game/utils/Garbage.hpp"
#include "game/utils/log.hpp"

namespace game::screens {

// With 4 buttons and a ratio of 0.85 on a height of 960, menuHeight is 816, hMargin 16 and
// btnHeight (816 - 5 * 16) / 4 = 184. hMargin is initialized between the other two, so the order
// of the members in the class matters. A count of 0 divides by 1 instead.
MenuScreen::MenuScreen(int menuBtnCount, double menuHeightRatio)
    : menuHeight(static_cast<int>(hei * menuHeightRatio)),
      btnHeight((menuHeight - hMargin * (menuBtnCount + 1)) / (menuBtnCount == 0 ? 1 : menuBtnCount)) {
    if (!showsCoinButton())
        return;
    coins_btn = add<ui::TokensButton>(Callback<>{this, &MenuScreen::showCoinsInfo});
    coins_btn->setName("coinsBtn");
    coins_btn->setPosition(margin / 4, margin / 4);
}

MenuScreen::~MenuScreen() = default;

bool MenuScreen::showsCoinButton() const {
    const Page page = rootInst->ScreenClass;
    const bool pageHasNone = page == Page::Gallery || page == Page::CampaignComplete || page == Page::MiniGameWrapper;
    return rootInst->useCoins && !pageHasNone && !rootInst->hideCoin4Debug;
}

void MenuScreen::showCoinsInfo() {
    add<overlays::CoinsStatus>();
}

void MenuScreen::offset3DTransformClip() {
    if (!buttonLevel)
        return;
    // Pivot and position get the same point, so the layer stays in place but turns about the
    // middle of the screen.
    buttonLevel->setPivot(halfWid, halfHei);
    buttonLevel->setPosition(halfWid, halfHei);
}

void MenuScreen::applyRotation() {
    easeTowardsTilt(buttonLevel);
}

void MenuScreen::playEntrance(const std::vector<Tween>& tweens) {
    anim.stop();
    anim = Timeline::inFrames(this).stagger(tweens, Config::animStagger).survivesStopAll();
}

void MenuScreen::leave(Callback<> navigate) {
    // Without an entrance there is nothing to reverse, and no completion would ever call navigate.
    if (!anim)
        return navigate();
    anim.onReverseComplete(std::move(navigate)).reverse();
}

void MenuScreen::startLevel(int level) {
    if (torv && userTorvOptIn && torv->canLogIn()) {
        // The prompt is not given the level, so it has to be stored first.
        rootInst->setCurrentLevel(level);
        attachTorvLoginPrompt();
    } else {
        dispatchEventWith(navigation::gameLevelSelected, true, level);
    }
}

void MenuScreen::attachTorvLoginPrompt() {
    add<torv::TorvStartupFirst>(false);
}

void MenuScreen::cleanUp() {
    ScreenBase::cleanUp();
    // Stopped before the children go, so that no tween moves a disposed node.
    anim.stop();
    removeChildren(true);
    utils::Garbage::empty();
}

} // namespace game::screens
