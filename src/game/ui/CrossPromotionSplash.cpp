#include "game/ui/CrossPromotionSplash.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/ColorMatrixFilter.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {

namespace {

constexpr double fadeInSeconds = 0.7;
constexpr double shownSeconds = 2.5;
constexpr double fadeOutSeconds = 0.5;
/// Of the picture's height, the rows at its top and at its foot that a tall screen draws out towards its edges: the
/// picture's own margin, which fades into the ground.
constexpr double drawnOutShare = 0.06;

/// Changes no colour, but has the node drawn as one layer, so that its ground does not show through its picture.
class OneLayer : public ColorMatrixFilter {
    bool isNeutral() const override { return false; }
};

} // namespace

CrossPromotionSplash::CrossPromotionSplash(int width, int height, Callback<> onFinished)
    : onFinished_(std::move(onFinished)) {
    add<Quad>(width, height, Config::getInstance()->cxp_BgColor);
    Texture* texture = Root::assets->getTexture(pictureName);
    const auto picture = add<Image>(texture);
    picture->scaleToWidth(width);
    picture->setY((height - picture->height()) / 2);
    if (texture != nullptr)
        drawOutMargins(*texture, picture->bounds(), ScreenFit::extraHeight() / 2);

    setFilter(make<OneLayer>());
    setAlpha(0);
    tweenTo(this, fadeInSeconds).alpha(1).survivesStopAll();
    startTimeout(shownSeconds, {this, &CrossPromotionSplash::fadeOut});
}

void CrossPromotionSplash::drawOutMargins(const Texture& texture, const Rect& picture, double reach) {
    if (reach <= 0)
        return;
    // The picture keeps the width and the place that it has on every phone. Its top and bottom margins reach out by
    // half the extra height each, so that its light spreads into the room above and below it, and the ground shows
    // no more of itself than on a phone of 16:9.
    const double rows = std::round(texture.height() * drawnOutShare);
    const double shown = picture.height * (rows / texture.height());
    const auto margin = [&](double textureY, double top) {
        const auto stretched = add<Image>(make<Texture>(&texture, Rect(0, textureY, texture.width(), rows)));
        stretched->setSize(picture.width, shown + reach);
        stretched->setPosition(picture.x, top);
    };
    margin(0, picture.y - reach);
    margin(texture.height() - rows, picture.bottom() - shown);
}

void CrossPromotionSplash::fadeOut() {
    tweenTo(this, fadeOutSeconds).alpha(0).survivesStopAll().onComplete({this, &CrossPromotionSplash::finish});
}

void CrossPromotionSplash::finish() {
    removeFromParent(true);
    onFinished_();
}

} // namespace game::ui
