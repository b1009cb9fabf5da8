#include "game/ui/ZoomAndPanWrapper.hpp"

#include "game/utils/DisplayUtils.hpp"
#include "game/utils/log.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/input/Gestures.hpp"
#include "runtime/input/TouchProcessor.hpp"

#include <algorithm>

namespace game::ui {
namespace {

constexpr double panelShare = 0.175;
constexpr double wheelIn = 1.1;
constexpr double wheelOut = 0.9;

constexpr auto whole = utils::DisplayUtils::wholePixels;

/// Keeps something `length` long over the stretch of `minLength` from `min`.
int covering(int start, double length, int min, int minLength) {
    if (start > min)
        return min;
    return start + length < min + minLength ? whole(min + minLength - length) : start;
}

} // namespace

ZoomAndPanWrapper::ZoomAndPanWrapper(Sprite* container, int wid, int hei)
    : container_(container), wid_(wid), hei_(hei) {
    const Node* background = container->childByName(backgroundName);
    bgW = whole(background->width());
    bgH = whole(background->height());
    fit();

    listenForTransforms(container,
                        {this, [this](TransformStep step) { update(step.location, step.scale, step.offset); }});
    TouchProcessor::current().wheelTurned.connect(
        {this, [this](WheelTurn turn) { update(turn.position, turn.delta > 0 ? wheelIn : wheelOut); }});
}

void ZoomAndPanWrapper::fit() {
    const double across = static_cast<double>(wid_) / bgW;
    const double down = static_cast<double>(hei_ - whole(panelShare * hei_)) / bgH;
    fillRatio = std::max(across, down);
    log(fmt::format("Fill Ratio = {}", fillRatio));
    minScale = std::min(across, down);

    minX = whole((wid_ - bgW * minScale) / 2);
    minW = whole(bgW * minScale);
    minH = whole(bgH * minScale);
    def_rect = Rect(minX, minY, bgW * minScale, minH);
    ui_rect = Rect(0, minH, wid_, hei_ - minH);
    container_->setScale(minScale);
    container_->setPosition(minX, minY);
}

void ZoomAndPanWrapper::manualZoom(double a_zoomOffset) {
    update(Point(wid_ / 2, hei_ / 2), a_zoomOffset);
}

double ZoomAndPanWrapper::zoom() const {
    return container_->scale();
}

void ZoomAndPanWrapper::update(Point about, double factor, Point pan) {
    if (!disable && container_->parent() && (factor == 1 || zoomAbout(about, factor)))
        panBy(pan);
}

/// A step beyond the largest scale is refused whole.
bool ZoomAndPanWrapper::zoomAbout(Point about, double factor) {
    const double scale = zoom() * factor;
    if (scale > maxScale)
        return false;
    const Point fixed = container_->parent()->globalToLocal(about);
    container_->setPosition(fixed + (container_->position() - fixed) * factor);
    container_->setScale(std::max(scale, minScale));
    outOfFitBounds = true;
    return true;
}

void ZoomAndPanWrapper::panBy(Point pan) {
    const int x = whole(whole(container_->x()) + pan.x);
    const int y = whole(whole(container_->y()) + pan.y);
    container_->setPosition(covering(x, bgW * zoom(), minX, minW), covering(y, bgH * zoom(), minY, minH));
}

/// A developer's aid: whether the scene, put there, would overlap its fitted rectangle on every side.
bool ZoomAndPanWrapper::checkPanBounds(double x, double y) const {
    return x < def_rect.x && x + container_->width() > def_rect.right() && y <= minY &&
           y + container_->height() > def_rect.height;
}

} // namespace game::ui
