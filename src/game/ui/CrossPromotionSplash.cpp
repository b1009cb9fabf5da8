#include "game/ui/CrossPromotionSplash.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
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

/// Changes no colour, but has the node drawn as one layer, so that its ground does not show through its picture.
class OneLayer : public ColorMatrixFilter {
    bool isNeutral() const override { return false; }
};

} // namespace

CrossPromotionSplash::CrossPromotionSplash(int width, int height, Callback<> onFinished)
    : onFinished_(std::move(onFinished)) {
    add<Quad>(width, height, Config::getInstance()->cxp_BgColor);
    const auto picture = add<Image>(Root::assets->getTexture(pictureName));
    picture->scaleToWidth(width);
    picture->setY((height - picture->height()) / 2);

    setFilter(make<OneLayer>());
    setAlpha(0);
    tweenTo(this, fadeInSeconds).alpha(1).survivesStopAll();
    startTimeout(shownSeconds, {this, &CrossPromotionSplash::fadeOut});
}

void CrossPromotionSplash::fadeOut() {
    tweenTo(this, fadeOutSeconds).alpha(0).survivesStopAll().onComplete({this, &CrossPromotionSplash::finish});
}

void CrossPromotionSplash::finish() {
    removeFromParent(true);
    onFinished_();
}

} // namespace game::ui
