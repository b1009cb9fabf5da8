/*
 * Builds a bar of the given size and fills it from right to left, with `freeRight_` as the shared
 * cursor. Each button takes its width and a gap off the free room, and the advice gets what
 * remains, so it has to be added last.
 */
#include "game/ui/Game3DControlPanel.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/log.hpp"

namespace game::ui {
namespace {

using platform::PlatformWrapper;
using utils::DrawUtils;

void openWallpaper() {
    log("Click Wallpaper Link from Game");
    PlatformWrapper::getInstance()->showWallpaperAppOrStore();
}

} // namespace

// `freeRight_` starts from `wid_` and `gap_`, which are declared before it and so are already set.
Game3DControlPanel::Game3DControlPanel(const Rect& ui_rect, Callback<> onContinue)
    : wid_(static_cast<int>(ui_rect.width)), hei_(static_cast<int>(ui_rect.height)),
      gap_(static_cast<int>(10 * Engine::SCALE)) {
    DrawUtils::drawTintedTexturedBackground(this, Root::PAPER_TEX, 0x212121, 0, 0, wid_, hei_);
    DrawUtils::drawLine(this, 0, 0, wid_, 2, 0x676767);
    DrawUtils::drawLine(this, 0, 2, wid_, 1, 0x000000);

    const auto leave = [this, onContinue] {
        // The bar is out of its parent before the callback runs.
        removeFromParent();
        onContinue();
    };
    const int continueWid = static_cast<int>(0.23 * wid_);
    addButton("Continue", continueWid, continueWid / 2, 0.2 * continueWid, {this, leave});
    if (!PlatformWrapper::getInstance()->wallpaperUrl.empty()) {
        const int wallpaperWid = static_cast<int>(0.35 * wid_);
        addButton("Live Wallpaper!", wallpaperWid, static_cast<int>(0.45 * hei_), 0.13 * wallpaperWid,
                  {this, &openWallpaper});
    }
    addAdvice();
}

void Game3DControlPanel::addButton(const std::string& label, int width, int height, double fontsize,
                                   Callback<const std::string&> action) {
    add<MenuButton>(width, height, label, fontsize, std::move(action))
        ->setPosition(freeRight_ - width, (hei_ - height) / 2);
    // With a width of 1000 and a gap of 10 the cursor starts at 990. "Continue", 230 wide, lands
    // at 760 and moves it to 750; the wallpaper button, 350 wide, lands at 400 and leaves 390.
    freeRight_ -= width + gap_;
}

void Game3DControlPanel::addAdvice() {
    // The text starts one gap in, so this width makes it end exactly at `freeRight_`, a gap short
    // of the last button.
    const auto advice = add<TextField>(freeRight_ - gap_, hei_ - 2 * gap_, "Tilt your device to see the image in 3D",
                                       DrawUtils::titleFormat(24 * Engine::SCALE));
    advice->setAlign(HAlign::Left, VAlign::Centre);
    advice->setAutoScale(true);
    advice->setPosition(gap_, gap_);
}

} // namespace game::ui
