/*
 * Lays out the loading screen once, in its constructor, from back to front: the dimmed thumbnail,
 * its two dark bands, the rim, the progress bar and the text. Sizes and positions are shares of
 * the given width and height, while the text and the rim's thickness follow the engine's scale.
 * The bar stays reachable from outside, so that its owner can move it on as loading proceeds.
 */
#include "game/screens/play/LoadingView.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/utils/DisplayUtils.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/vo/SceneData.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/text/Canvas.hpp"

namespace game::screens::play {
namespace {

/// The thumbnail multiplied by this grey: dark enough that white text reads on its brightest part.
constexpr Color dimming = 0x686868;
/// Darker still towards the top and the bottom, over this share of the height each.
constexpr double vignetteShare = 0.3;
constexpr Color vignetteEdge = 0x303030;
constexpr double barWidthShare = 0.8;
constexpr double barHeightShare = 0.02;
constexpr double barBackingAlpha = 0.85;
constexpr double rimWidth = 1.5;
constexpr double rimAlpha = 0.7;
/// The bar's corners are rounded by its padding, a fifth of its height.
constexpr double rimRadiusShare = 0.2;

Ref<ui::ProgressBar> themedBar(int wid, int hei) {
    const Config& config = *Config::inst;
    return make<ui::ProgressBar>(static_cast<int>(barWidthShare * wid), static_cast<int>(barHeightShare * hei), true,
                                 true, true, Config::getDarkenedColor(config.theme_color, 35), barBackingAlpha,
                                 config.theme_color_light, config.theme_color);
}

/// A thin light rim around the bar, in the theme.
Ref<Image> rimAround(const Rect& bar) {
    // At least one whole pixel, so that the rim does not vanish at a small scale.
    const double rim = std::max(1.0, std::round(rimWidth * Engine::SCALE));
    const Rect outer(0, 0, std::ceil(bar.width + 2 * rim), std::ceil(bar.height + 2 * rim));
    runtime::text::Canvas canvas(static_cast<int>(outer.width), static_cast<int>(outer.height));
    // A stroke lies half on each side of its path, so the path runs half a rim inside the bitmap's
    // edge; otherwise the outer half would be cut off.
    const Rect ring = outer.inflated(-rim / 2, -rim / 2);
    // The radius is the bar's own plus the rim, which keeps the two curves parallel: a bar 20 high
    // with a rim of 2 gives 4 + 2 = 6. It is held to half the ring's height, the most a rounded
    // end can take.
    canvas.strokeRoundedRect(ring, std::min(ring.height / 2, rimRadiusShare * bar.height + rim), rim,
                             {Config::inst->theme_color_lighter, rimAlpha});
    auto image = make<Image>(make<Texture>(canvas.bitmap()));
    image->setPosition(bar.x - rim, bar.y - rim);
    return image;
}

} // namespace

LoadingView::LoadingView(int wid, int hei, int scene) : bar(themedBar(wid, hei)) {
    addPicture(wid, hei, scene);
    // The bar must be in place before the rim is made, as the rim takes its position from the
    // bar's bounds.
    bar->setPosition(std::trunc((wid - bar->width()) / 2), hei / 2);
    addChild(rimAround(bar->bounds()));
    addChild(bar);
    const auto text = add<TextField>(wid, 32 * Engine::SCALE, "Loading... please wait!",
                                     utils::DrawUtils::titleFormat(24 * Engine::SCALE));
    text->setAlign(HAlign::Centre, VAlign::Centre);
    utils::DrawUtils::addHalo(text.get());
    text->setY(std::trunc(0.44 * hei));
}

void LoadingView::addPicture(int wid, int hei, int scene) {
    // Without a thumbnail the screen has no picture and no bands, but the bar and the text still
    // show.
    Texture* thumbnail = Engine::inst->assets->getTexture(vo::SceneData::backgroundName(scene));
    if (!thumbnail)
        return;
    const auto picture = add<Image>(thumbnail);
    picture->setSmoothing(Smoothing::Bilinear);
    utils::DisplayUtils::resizeToFill(picture.get(), Rect(0, 0, wid, hei));
    picture->setColor(dimming);
    const double band = vignetteShare * hei;
    // Under multiply, white leaves the picture as it is, so each band fades out towards the middle
    // without a visible edge. A white pixel of the thumbnail is dimmed to 104 of 255, and at the
    // outer edge to about 104 × 48 / 255 = 20.
    const auto top = utils::DrawUtils::createGradientBackground(wid, band, vignetteEdge, 0xFFFFFF);
    const auto bottom = utils::DrawUtils::createGradientBackground(wid, band, 0xFFFFFF, vignetteEdge);
    bottom->setY(hei - band);
    for (Quad* shade : {top.get(), bottom.get()}) {
        shade->setBlendMode(BlendMode::Multiply);
        addChild(shade);
    }
}

} // namespace game::screens::play
