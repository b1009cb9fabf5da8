/*
 * Lays out the gallery's bottom strip from left to right, with sizes taken from the screen and
 * from the bar's own height. The constructor does all the placing in one pass: the arrows and the
 * menu icon come first, because the wallpaper link is fitted into the gap between them. Afterwards
 * only the counter's text changes, through `showIndex`.
 */
#include "game/ui/GalleryBar.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/ui/IconButton.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/ui/ShadowTextField.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/log.hpp"

namespace game::ui {

namespace {

using platform::PlatformWrapper;

constexpr double controlsAlpha = 0.6;
constexpr double counterFontSize = 32;

} // namespace

GalleryBar::GalleryBar(int margin, int pictureCount, const Actions& actions) : pictureCount_(pictureCount) {
    const int wid = Engine::inst->wid;
    // The top is rounded down and the height takes the rest, so no gap is left at the foot: a
    // screen 1136 high gives a top of 1022 and a bar of 114.
    setY(std::trunc(Engine::inst->hei * 0.9));
    barHeight_ = Engine::inst->hei - static_cast<int>(y());
    // Opaque, so that the picture does not show through behind the controls.
    add<Quad>(wid, barHeight_, utils::DrawUtils::panelColor());

    const auto left = addIcon(icons::angleLeft, actions.previous);
    left->setX(margin);
    // With a screen 1200 wide, a margin of 30 and an arrow 80 wide, the centre is at 265, between
    // the left arrow's end at 110 and the right arrow at 400.
    addCounter(static_cast<int>((wid / 3.0 - margin) / 2 + left->width()));
    const auto right = addIcon(icons::angleRight, actions.next);
    right->setX(wid / 3);

    const auto menu = addIcon(icons::bars, actions.menu);
    menu->setX(wid - margin - menu->width());

    if (!PlatformWrapper::getInstance()->wallpaperUrl.empty())
        addWallpaperLink(right->bounds().right() + margin / 3, menu->x() - margin / 3);
}

Ref<Node> GalleryBar::addIcon(const char* glyph, Callback<> action) {
    const auto button = add<IconButton>(0.7 * barHeight_, glyph, std::move(action));
    button->setY(std::trunc((barHeight_ - button->height()) / 2));
    button->setAlpha(controlsAlpha);
    return button;
}

void GalleryBar::addCounter(int centreX) {
    const double fontSize = counterFontSize * Engine::SCALE;
    const int width = static_cast<int>(2.5 * fontSize);
    counter_ = make<ShadowTextField>(this, width, centreX - width / 2, 0, "", fontSize, "", HAlign::Centre);
    counter_->setY(static_cast<int>((barHeight_ - counter_->txt->height()) / 2 + 4 * Engine::SCALE));
    counter_->txt->setWordWrap(false);
    counter_->txtShadow->setWordWrap(false);
    counter_->setAlpha(controlsAlpha);
    showIndex(0);
}

void GalleryBar::addWallpaperLink(double left, double rightmost) {
    const auto open = [] {
        log("Click Wallpaper Link");
        PlatformWrapper::getInstance()->showWallpaperAppOrStore();
    };
    // On a tall screen the icons grow with the bar, and leave less room.
    const double usualWidth = 0.3 * Engine::inst->wid;
    // The label shrinks in step with the button: if 300 is usual and only 240 is free, the font
    // size drops from 20 to 16 before scaling.
    const double width = std::min(usualWidth, rightmost - left);
    const auto link =
        add<MenuButton>(static_cast<int>(width), static_cast<int>(0.55 * barHeight_), "Live Wallpaper!",
                        20 * Engine::SCALE * width / usualWidth, Callback<const std::string&>{this, open});
    link->setPosition(left, std::trunc(0.22 * barHeight_));
}

// The index counts from 0, so index 0 of 12 pictures reads "1/12".
void GalleryBar::showIndex(int index) {
    counter_->setText(fmt::format("{}/{}", index + 1, pictureCount_));
}

} // namespace game::ui
