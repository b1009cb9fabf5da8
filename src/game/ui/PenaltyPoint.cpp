/*
 * Makes one hidden label per level and reuses it for wrong taps. `createPenaltyGFX` must come
 * first; `showPenalty` then moves the label, shows it and starts its rise.
 */
#include "game/ui/PenaltyPoint.hpp"

#include "game/ui/PointsLabel.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {
namespace {

PointsLabel& label = perGame<PointsLabel>();
Weak<Image>& img = perGame<Weak<Image>>();

} // namespace

void PenaltyPoint::createPenaltyGFX(Sprite* container, int itemsize, int value) {
    const double scale = container->scale();
    // Dividing by the scale cancels the container's zoom: a size of 60 at a scale of 2 is drawn 30
    // high.
    img = container->add<Image>(
        label.texture("-" + std::to_string(value), 0xFF0000, static_cast<int>(itemsize / scale), scale));
    img->setSmoothing(Smoothing::Trilinear);
    img->setTouchable(false);
    img->setVisible(false);
}

void PenaltyPoint::showPenalty(Point location) {
    // Without a label on display, a tap shows nothing.
    if (!img || !img->parent())
        return;
    const Point tap = img->parent()->parentToLocal(location);
    // The middle of the label's lower edge sits on the tap.
    img->setPosition(std::trunc(tap.x - img->width() / 2), std::trunc(tap.y - img->height()));
    img->setAlpha(1);
    img->setVisible(true);
    // Ends a rise that is still running, which would otherwise pull the label away from its new
    // place.
    stopTweensOf(img.get());
    tweenTo(img.get(), 3).y(img->y() - img->height()).autoAlpha(0).ease(Ease::QuintOut);
}

} // namespace game::ui
