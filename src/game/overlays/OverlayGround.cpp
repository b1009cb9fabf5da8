#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ScreenFit.hpp"
#include "game/overlays/Overlay.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/assets/AssetManager.hpp"

namespace game::overlays {
namespace {

using utils::DrawUtils;

constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
constexpr double rimHeight = 60;
/// How much of the theme's pattern shows on a panel.
constexpr double panelPatternAlpha = 0.14;
constexpr double shadowAlpha = 0.55;
/// What the panel's own edges darken to, as a multiplier.
constexpr Color edgeShade = 0x9A9A9A;
/// The same where the panel reaches further than its content, deep enough that the room reads as shade, not as a band.
constexpr Color paddedEdgeShade = 0x6A6A6A;
/// What the wallpaper darkens to at the top and the bottom of the screen, as a multiplier: enough to frame the
/// panel, not so much that the screen's edges turn to one plain black.
constexpr Color wallpaperEdge = 0x5A5A5A;
/// Under the partner's picture, in case it lets anything through.
constexpr Color partnerGround = 0x011335;

void addGradient(Sprite& ground, const Rect& band, Color top, Color bottom, BlendMode blend, double alpha) {
    const auto gradient = DrawUtils::createGradientBackground(band.width, band.height, top, bottom);
    gradient->setY(band.y);
    gradient->setBlendMode(blend);
    gradient->setAlpha(alpha);
    ground.addChild(gradient);
}

/// The shade that the panel casts on what lies around it, above or below its edge.
void addShadow(Sprite& ground, const Rect& band, Color top, Color bottom) {
    addGradient(ground, band, top, bottom, BlendMode::Multiply, shadowAlpha);
}

/// An opaque panel, so that nothing beneath it shows through: the deep colour, the theme's pattern faintly over it,
/// and a little shade towards its top and bottom edges. Where it reaches `padding` further than its content, the
/// shade spans that room too, so that the content sits in the panel's light.
void addPanel(Sprite& ground, const Rect& panel, const Config& config, std::optional<Color> tone, int padding) {
    const Color color = tone.value_or(DrawUtils::panelColor());
    ground.addChild(DrawUtils::createQuadFromRect(panel, color, 1));
    const auto pattern = ground.add<Image>(config.overlayBG_tex);
    pattern->setTileGrid();
    pattern->setSize(panel.width, panel.height);
    pattern->setPosition(panel.x, panel.y);
    pattern->setSmoothing(Smoothing::None);
    pattern->setColor(tone.value_or(config.theme_color));
    pattern->setAlpha(panelPatternAlpha);
    const double edge = std::min(panel.height / 4, rimHeight * Engine::SCALE) + padding;
    const Color shade = padding > 0 ? paddedEdgeShade : edgeShade;
    addGradient(ground, Rect(panel.x, panel.y, panel.width, edge), shade, white, BlendMode::Multiply, 1);
    addGradient(ground, Rect(panel.x, panel.bottom() - edge, panel.width, edge), white, shade, BlendMode::Multiply, 1);
}

/// Tiles in the theme's colour, darker towards the top and the bottom.
void addWallpaper(Sprite& ground, int wid, int hei, const Config& config) {
    const auto tiles = ground.add<Image>(config.overlayBG_tex);
    tiles->setTileGrid();
    tiles->setSize(wid, hei);
    tiles->setSmoothing(Smoothing::None);
    tiles->setColor(config.theme_color);
    addGradient(ground, Rect(0, 0, wid, hei / 3), wallpaperEdge, white, BlendMode::Multiply, 0.75);
    addGradient(ground, Rect(0, hei / 2, wid, hei - hei / 2), white, wallpaperEdge, BlendMode::Multiply, 0.75);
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
    const auto topBorder = fullWidthPicture("panel-border", 0);
    frameBorderHei = static_cast<int>(topBorder->height());
    const int drawnHei = 2 * frameBorderHei + 3 * gap + contentHei;
    // A tall screen's extra height: over a dimmed screen the panel moves down towards the middle; on an opaque ground,
    // which would lie below it as one plain band, the panel reaches as far from the foot of the screen as it lies from
    // the top, with its content in the middle.
    panelPadding = 0;
    if (transparent)
        panelY = static_cast<int>(ScreenFit::panelTop(panelY, drawnHei));
    else if (ScreenFit::isTall())
        panelPadding = std::max(0, (hei - 2 * panelY - drawnHei) / 2);
    const int panelHei = drawnHei + 2 * panelPadding;
    topBorder->setY(panelY + gap);

    const Rect panel(0, panelY, wid, panelHei);
    if (transparent) {
        bgLevel->addChild(DrawUtils::createQuadFromRect(Rect(0, 0, wid, hei), black, panelBGAlpha));
    } else {
        addWallpaper(*bgLevel, wid, hei, *config);
        addShadow(*bgLevel, Rect(0, panelY - rim, wid, rim), white, black);
        addShadow(*bgLevel, Rect(0, panel.bottom(), wid, rim), black, white);
    }

    if (torvOverlay) {
        const auto picture = fullWidthPicture("torv_bg", panelY + gap + 24 * scaleFactor);
        // The partner's page reaches the foot of the screen, as its picture does on a tablet; on a taller screen its
        // ground carries on below the picture, so that the screen beneath does not show as a strip under it.
        Rect backing = panel.united(picture->bounds()).united(Rect(0, panel.y, wid, hei - panel.y));
        backing = backing.intersection(Rect(0, 0, wid, hei));
        if (partnerPictureInPanel && picture->bounds().bottom() > panel.bottom()) {
            picture->setClipRect(
                Rect(0, 0, picture->width() / picture->scaleX(), (panel.bottom() - picture->y()) / picture->scaleY()));
            backing = panel;
        }
        bgLevel->addChild(DrawUtils::createQuadFromRect(backing, partnerGround, 1));
        bgLevel->addChild(picture);
    } else {
        addPanel(*bgLevel, panel, *config, panelTone, panelPadding);
    }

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
