/*
 * Shows a title and four buttons, of which the lower two depend on `showSettingsMenu`. The
 * constructor builds them through `setup` and starts the entrance. Closing plays that entrance
 * backwards, then fades and calls `onResumeGame`; changing the avatar fades at once and calls
 * `onLoadAvatars`; ending the game calls `onEndGame` with no fade. `leaving_` lets only the first
 * of closing and changing the avatar go ahead.
 */
#include "game/overlays/InGameMenuOverlay.hpp"

#include "game/Root.hpp"
#include "game/overlays/AdDummy.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::overlays {
namespace {

std::string switchLabel(const char* caption, bool on) {
    return std::string(caption) + (on ? "On" : "Off");
}

} // namespace

InGameMenuOverlay::InGameMenuOverlay(Callback<> endGame, Callback<> resumeGame, bool openSettings,
                                     Callback<> openAvatars)
    : onEndGame(std::move(endGame)), onResumeGame(std::move(resumeGame)), showSettingsMenu(openSettings),
      onLoadAvatars(std::move(openAvatars)) {
    setup(static_cast<int>(hei * 0.09), true);
    addCloseButton({this, &InGameMenuOverlay::close});
    animateIn();
    showCrossPromoAd();
}

void InGameMenuOverlay::createContent() {
    moveBelow(contentLevel->add<AdDummy>(wid, scaled(100), 0));
    const auto title = utils::DrawUtils::createTitleLabel(
        contentLevel, 0, nextY, wid, showSettingsMenu ? "Settings" : "Game paused", 52 * scaleFactor);
    moveBelow(title, 2 * vMargin);
    // The title drops in from its own height above its place: with y 40 and height 60 it starts at
    // -20. `nextY` was already taken from the resting place.
    enter(title).y(title->y() - title->height());

    musicBtn = addButton("musicBtn", switchLabel("Music:", sound_mgr->MUSIC_ON), &InGameMenuOverlay::switchMusic);
    soundBtn = addButton("soundBtn", switchLabel("Sounds:", sound_mgr->SOUND_ON), &InGameMenuOverlay::switchSound);
    if (showSettingsMenu) {
        addButton("thirdBtn", "Change Avatar", &InGameMenuOverlay::changeAvatar);
        addButton("fourthBtn", "Main Menu", &InGameMenuOverlay::endGame);
    } else {
        addButton("thirdBtn", "End Game", &InGameMenuOverlay::endGame);
        addButton("fourthBtn", "Resume Game", &InGameMenuOverlay::close);
    }
}

Ref<ui::MenuButton> InGameMenuOverlay::addButton(const std::string& name, const std::string& label,
                                                 void (InGameMenuOverlay::*action)()) {
    const int width = static_cast<int>(0.9 * contentWid);
    // The cap of a tenth of `hei` keeps the four buttons together within 0.4 of the height on a
    // low screen.
    const int height = std::min(scaled(80), static_cast<int>(0.1 * hei));
    auto button = contentLevel->add<ui::MenuButton>(width, height, label, buttonLabelSize,
                                                    Callback<const std::string&>{this, action});
    button->setName(name);
    // Centred on the whole width: for a `wid` of 1000, `contentWid` is 800, the button 720 and its
    // x 140.
    button->setPosition((wid - width) / 2, nextY);
    nextY += height + 2 * vMargin;
    return button;
}

void InGameMenuOverlay::switchMusic() {
    const bool on = !sound_mgr->MUSIC_ON;
    rootInst->toggleMusic(on);
    musicBtn->setLabel(switchLabel("Music:", on));
    trackEvent("settings", "toggleSound", on);
}

void InGameMenuOverlay::switchSound() {
    const bool on = !sound_mgr->SOUND_ON;
    rootInst->toggleSoundFX(on);
    soundBtn->setLabel(switchLabel("Sounds:", on));
    trackEvent("settings", "toggleSound", on);
}

void InGameMenuOverlay::endGame() {
    if (gameInsideConfigurator)
        return;
    trackEvent("settings", "loadMainMenu");
    onEndGame();
}

void InGameMenuOverlay::changeAvatar() {
    // The configurator is tested first, so a press there leaves `leaving_` unset.
    if (gameInsideConfigurator || std::exchange(leaving_, true))
        return;
    trackEvent("settings", "loadAvatar");
    cleanButtons();
    fadeOut(onLoadAvatars);
    hideCrossPromoAd();
}

void InGameMenuOverlay::playTransitionOut() {
    if (std::exchange(leaving_, true))
        return;
    hideCrossPromoAd();
    Overlay::playTransitionOut();
}

void InGameMenuOverlay::onReverseAnimComplete() {
    Overlay::onReverseAnimComplete();
    fadeOut(onResumeGame);
}

void InGameMenuOverlay::cleanUp() {
    // Needed for a way out that has not hidden the ad, such as `endGame`. After an earlier hide,
    // `adRemoved` makes this call do nothing.
    hideCrossPromoAd();
    stopTweensOf(this);
    Overlay::cleanUp();
}

} // namespace game::overlays
