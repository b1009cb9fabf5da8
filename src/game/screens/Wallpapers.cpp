/*
 * Shows the wallpapers in a paged grid and lets the player open, claim or buy them. The platform
 * holds the unlocks; unlockedLevels is the copy that isUnlocked and the button states read,
 * refreshed on entry and after each attempt to unlock. A tap opens the gallery, unlocks at once or
 * offers a purchase, depending on the state of the button.
 */
#include "game/screens/Wallpapers.hpp"

#include "game/Root.hpp"
#include "game/hub/Wallet.hpp"
#include "game/overlays/StoryOverlay.hpp"
#include "game/overlays/TokensGenericUnlock.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/ui/FlashFX.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/ui/ThumbnailGrid.hpp"
#include "game/ui/TokensButton.hpp"
#include "game/ui/WallpaperButton.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/log.hpp"

#include <algorithm>

namespace game::screens {

namespace {

using overlays::TokensGenericUnlock;
using ui::WallpaperButton;

constexpr int rows = 3;
// Ids count from 0, so 0, 1 and 2 are free.
constexpr int freeWallpapers = 3;
constexpr int wallpaperPrice = 50;
constexpr const char* notStoredAlert = "This wallpaper could not be unlocked on this device. Please try again later.";

// An unlock takes precedence over the free range: id 2 is free until it has been claimed and
// available afterwards, while id 3 starts out locked.
std::string_view stateOf(int id) {
    if (Wallpapers::isUnlocked(id))
        return WallpaperButton::STATE_AVAILABLE;
    return id < freeWallpapers ? WallpaperButton::STATE_FREE : WallpaperButton::STATE_LOCKED;
}

void showUnlocked(WallpaperButton* button) {
    button->setState(WallpaperButton::STATE_AVAILABLE);
    // Adding the button again moves it in front of its siblings, which would otherwise cover it
    // while it is enlarged.
    button->parent()->addChild(button);
    button->setScale(1.5);
    tweenTo(button, 0.5).scale(1).ease(Ease::QuadIn).onComplete({button, [button] { ui::FlashFX::play(button); }});
}

} // namespace

// Answers from the shared list without asking the platform, so the list has to be current before
// this is called.
bool Wallpapers::isUnlocked(int id) {
    return std::ranges::count(unlockedLevels, id) > 0;
}

Wallpapers::Wallpapers() : MenuScreen(4, 0.85) {
    // Nothing in this class sets it back, so it stays on after the page has been left.
    galleryLockedToWallpapers = true;
    rootInst->createBG(true, -1, -1, -1, 0.8);
    const auto title = utils::DrawUtils::createTitleLabel(this, margin, 0.053 * hei, contentWid, "Wallpaper Collection",
                                                          titleFontSize);
    enterGameScreen(platform::PlatformWrapper::GAMESTATE_WALLPAPERS);
    // Has to precede createGrid, whose buttons take their state from this list as they are made.
    unlockedLevels = platform->getUnlockedWallpapers();
    createGrid(title->bounds().bottom() + margin);
    addChild(coins_btn); // above the grid, which takes every touch

    rootInst->onBackButtonPressed = nullptr;
    addBackButton({rootInst, &Root::navigateBack});
    createButtons();
    trackScreenView("wallpapers");
}

// The grid starts below the title. With a height of 960 and a margin of 32 it gets 960 - (96 + 128
// + 192) = 544, and the rest is left for the title and the bottom buttons.
void Wallpapers::createGrid(double top) {
    const ui::ThumbnailGrid::Layout layout{.count = rootInst->num_levels,
                                           .rows = rows,
                                           .top = top,
                                           .availableHeight = hei - (0.1 * hei + 4 * margin + 0.2 * hei),
                                           .margin = margin,
                                           .menuMargin = menuMargin};
    add<ui::ThumbnailGrid>(layout, currentScreenIDX, [this](int size, int id) {
        // The state is worked out when a button is made. A button that already exists changes
        // through showUnlocked.
        const Callback<WallpaperButton*> onSelected{this, &Wallpapers::onWallpaperSelected};
        return make<WallpaperButton>(size, id, stateOf(id), onSelected, scaleFactor);
    });
}

void Wallpapers::createButtons() {
    // Two buttons and three margins fill the width: at 640 with a margin of 32 each is 272 wide
    // and 68 high.
    const int width = (wid - 3 * margin) / 2;
    const auto addButton = [&](int x, const char* label, Callback<const std::string&> action) {
        add<ui::MenuButton>(width, width / 4, label, 0.12 * width, std::move(action))
            ->setPosition(x, std::trunc(0.85 * hei));
    };
    const auto openApp = [this] {
        log("StoreButtonClick_WallpaperScreen");
        platform->showWallpaperAppOrStore();
    };
    addButton(hMargin, platform->isWallpaperAppInstalled() ? "Open Wallpaper App !" : "Get Wallpaper App !",
              {this, openApp});
    // Mirrors the first button, with the same hMargin to the edge of the screen.
    addButton(wid - hMargin - width, "What is this?", {this, &Wallpapers::showHelp});
}

void Wallpapers::showHelp() {
    log("HelpButtonClick_WallpaperScreen");
    add<overlays::StoryOverlay>(
        "When you unlock one of these wallpapers, it will also unlock the same wallpaper in the Wallpaper App.\n\n"
        "Once you install the Wallpaper App, you will be able to use these beautiful 3D wallpapers for your device!");
}

void Wallpapers::onWallpaperSelected(WallpaperButton* button) {
    // One that has been paid for still looks locked until the coins have landed.
    if (button->state() == WallpaperButton::STATE_AVAILABLE || isUnlocked(button->idx)) {
        // Set before the page loads, because the gallery starts at this wallpaper.
        selectedWallpaper = button->idx;
        loadPageByID("gallery");
    } else if (button->state() == WallpaperButton::STATE_FREE) {
        // On failure the button keeps its free state, so the player can tap it again.
        if (!unlock(button->idx))
            return rootInst->showAlert(notStoredAlert);
        log("UnlockedWallpaper_Free");
        showUnlocked(button);
    } else {
        offer(button);
    }
}

void Wallpapers::offer(WallpaperButton* button) {
    rootInst->unlockScreenInitiatorID = "wallpapers";
    // Captures the id instead of the button, so delivery does not depend on the button. A failure
    // to store is reported by throwing, since the callback returns nothing.
    const auto deliver = [this, id = button->idx] {
        if (!unlock(id))
            throw hub::NotDelivered(std::string(notStoredAlert) + "\nNo coins were taken.");
        log("UnlockedWallpaper_Paid");
    };
    // The unlock is stored by the first callback, but the button changes only in the second. In
    // between isUnlocked is already true while the button looks locked, and onWallpaperSelected
    // checks both for that reason.
    const overlays::Purchase purchase{deliver, {button, [button] { showUnlocked(button); }}};
    add<TokensGenericUnlock>(TokensGenericUnlock::UNLOCK_WALLPAPER, purchase, "Unlock Wallpaper",
                             "Do you want to unlock this wallpaper?", wallpaperPrice, nullptr, nullptr, "wallpapers");
}

bool Wallpapers::unlock(int id) {
    const bool stored = platform->unlockWallpaper(id);
    // Read again whether or not storing worked, so the list follows what the platform holds and
    // not what was asked for.
    unlockedLevels = platform->getUnlockedWallpapers();
    return stored;
}

} // namespace game::screens
