#include "game/Config.hpp"
#include "game/overlays/Overlay.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/assets/AssetManager.hpp"

namespace game::overlays {
namespace {

using utils::DrawUtils;

constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
constexpr double panelAlpha = 0.65;
constexpr double rimHeight = 60;

void addGradient(Sprite& ground, const Rect& band, Color top, Color bottom, BlendMode blend, double alpha) {
    const auto gradient = DrawUtils::createGgradBackground(band.width, band.height, top, bottom);
    gradient->setY(band.y);
    gradient->setBlendMode(blend);
    gradient->setAlpha(alpha);
    ground.addChild(gradient);
}

/// The light along the outside of the panel's top or bottom edge.
void addRim(Sprite& ground, const Rect& band, Color top, Color bottom) {
    addGradient(ground, band, top, bottom, BlendMode::Screen, 0.4);
}

/// Tiles in the theme's colour, darker towards the top and the bottom.
void addWallpaper(Sprite& ground, int wid, int hei, const Config& config) {
    const auto tiles = ground.add<Image>(config.overlayBG_tex);
    tiles->setTileGrid();
    tiles->setSize(wid, hei);
    tiles->setSmoothing(Smoothing::None);
    tiles->setColor(config.theme_color);
    addGradient(ground, Rect(0, 0, wid, hei / 3), 0x242424, white, BlendMode::Multiply, 0.75);
    addGradient(ground, Rect(0, hei / 2, wid, hei - hei / 2), white, black, BlendMode::Multiply, 0.75);
}

} // namespace

void Overlay::createBG(bool transparent) {
    const auto fullWidthPicture = [this](const char* name, double y) {
        const auto picture = make<Image>(assetsManager->getTexture(name));
        picture->scaleToWidth(wid);
        picture->setY(y);
        return picture;
    };
    const int gap = scaled(8);
    const int rim = scaled(rimHeight);
    const auto topBorder = fullWidthPicture("panel-border", panelY + gap);
    frameBorderHei = static_cast<int>(topBorder->height());
    const int panelHei = 2 * frameBorderHei + 3 * gap + contentHei;

    if (transparent) {
        bgLevel->addChild(DrawUtils::createQuadFromRect(Rect(0, 0, wid, hei), black, panelBGAlpha));
    } else {
        addWallpaper(*bgLevel, wid, hei, *config);
        addRim(*bgLevel, Rect(0, panelY - rim, wid, rim), black, white);
    }

    if (torvOverlay)
        bgLevel->addChild(fullWidthPicture("torv_bg", panelY + gap + 24 * scaleFactor));
    else
        bgLevel->addChild(DrawUtils::createQuadFromRect(Rect(0, panelY, wid, panelHei), black, panelAlpha));
    if (!transparent)
        addRim(*bgLevel, Rect(0, panelY + panelHei, wid, rim), white, black);

    if (addTorvale2BG) {
        const auto header = fullWidthPicture("qz_slots_header", panelY + 0.75 * frameBorderHei);
        const auto line = fullWidthPicture("torvHeadLine", header->y() + header->height());
        line->setScaleY(scaleFactor);
        line->setSmoothing(Smoothing::None);
        bgLevel->addChild(header);
        bgLevel->addChild(line);
    }

    const auto bottomBorder = fullWidthPicture("panel-border", panelY + panelHei - gap);
    bottomBorder->setScaleY(-bottomBorder->scaleY());
    for (Image* border : {topBorder.get(), bottomBorder.get()}) {
        border->setColor(config->theme_color_light);
        bgLevel->addChild(border);
    }
}

} // namespace game::overlays
