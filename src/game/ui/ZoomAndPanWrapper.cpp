#include "game/ui/ZoomAndPanWrapper.hpp"

#include "game/ScreenFit.hpp"
#include "game/utils/DisplayUtils.hpp"
#include "game/utils/log.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/input/Gestures.hpp"
#include "runtime/input/TouchProcessor.hpp"

#include <algorithm>

namespace game::ui {
namespace {

constexpr double panelShare = 0.175;
/// Whole, the scene may leave this share of its room empty; beyond it, it covers the room.
constexpr double leftOverShare = 0.01;
/// Covering its room, the scene hides at most this share of its width or height at rest.
constexpr double hiddenShare = 0.3;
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
    // The panel keeps the height that the design gives it at this width, on a taller screen and on a wider one.
    const int reserve = whole(panelShare * ScreenFit::designedHeight());
    const double across = static_cast<double>(wid_) / bgW;
    const double down = static_cast<double>(hei_ - reserve) / bgH;
    fillRatio = std::max(across, down);
    log(fmt::format("Fill Ratio = {}", fillRatio));
    const double fitted = std::min(across, down);
    minScale = fillRatio > fitted * (1 + leftOverShare) ? std::min(fillRatio, fitted / (1 - hiddenShare)) : fitted;

    const double sceneW = bgW * minScale;
    const double sceneH = bgH * minScale;
    const int left = whole((wid_ - sceneW) / 2);
    const int top = whole((std::min<double>(hei_ - reserve, sceneH) - sceneH) / 2);
    def_rect = Rect(left, top, sceneW, whole(sceneH));
    minX = std::max(left, 0);
    minW = whole(std::min<double>(wid_, sceneW));
    minH = whole(std::min<double>(hei_ - reserve, sceneH));
    view_rect = Rect(minX, minY, minW, minH);
    ui_rect = Rect(0, minH, wid_, hei_ - minH);
    container_->setScale(minScale);
    container_->setPosition(left, top);
}

void ZoomAndPanWrapper::manualZoom(double zoomOffset) {
    update(Point(wid_ / 2, hei_ / 2), zoomOffset);
    // A scene that covers its room has its rest in the middle, where the clamp alone would not bring it back.
    if (zoomOffset == 0 && !disable)
        container_->setPosition(def_rect.x, def_rect.y);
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

/// A developer's aid: whether the scene, put there, would overlap the room it covers on every side.
bool ZoomAndPanWrapper::checkPanBounds(double x, double y) const {
    return x < view_rect.x && x + container_->width() > view_rect.right() && y <= minY &&
           y + container_->height() > view_rect.height;
}

} // namespace game::ui
