/*
 * Shrinks a node and tweens it back to nearly its former scale, adjusted so that its sides come to
 * whole pixels.
 */
#include "game/ui/PopFX.hpp"

#include "game/utils/DisplayUtils.hpp"
#include "runtime/display/Node.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {

namespace {

constexpr double firstScale = 0.1;

/// The scale at which a length comes to whole pixels.
double wholePixelScale(double scale, double length) {
    // A length below 1 keeps its scale, which also avoids dividing by zero. If 50.4 is to become
    // 50, a scale of 1 becomes about 0.992.
    return length < 1 ? scale : scale * utils::DisplayUtils::wholePixels(length) / length;
}

} // namespace

void PopFX::play(Node* mc, double duration, Callback<> onFinished, bool transformFromCentre) {
    // The size and the final scales must be read before the node is shrunk, or it would grow back
    // to a tenth.
    const Rect size = mc->bounds();
    const double scaleX = wholePixelScale(mc->scaleX(), size.width);
    const double scaleY = wholePixelScale(mc->scaleY(), size.height);
    if (transformFromCentre) {
        mc->moveBy(std::trunc(size.width / 2), std::trunc(size.height / 2));
        mc->alignPivot();
    }
    mc->setScale(firstScale);
    // Opacity starts from the node's present value, so a caller who wants a fade must lower it
    // beforehand.
    tweenTo(mc, duration).alpha(1).scaleX(scaleX).scaleY(scaleY).ease(Ease::BackOut).onComplete(std::move(onFinished));
}

} // namespace game::ui
