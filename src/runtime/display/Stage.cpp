/*
 * Acts as the root of the tree: it derives the camera from the field of view, sends the frame
 * event, settles what has changed and finds the target of a touch. The native layer has the stage
 * as its parent but is not among its children, so whatever walks the children has to visit it
 * separately, as settling and hit testing do.
 */
#include "runtime/display/Stage.hpp"

#include "runtime/display/NodeExtras.hpp"

namespace runtime::display {

Stage::Stage(int width, int height, Color color)
    : nativeLayer_(core::make<Sprite>()), stageWidth_(width), stageHeight_(height), color_(color) {
    nativeLayer_->parent_ = this;
    isStage_ = true;
    announced_ = nativeLayer_->announced_ = true;
}

Stage::~Stage() {
    nativeLayer_->parent_ = nullptr;
}

void Stage::setStageSize(int width, int height) {
    if (width == stageWidth_ && height == stageHeight_)
        return;
    stageWidth_ = width;
    stageHeight_ = height;
    requestRedraw();
    dispatchEventWith(resize);
}

void Stage::setColor(Color color) {
    if (std::exchange(color_, color) != color)
        requestRedraw();
}

void Stage::setFieldOfView(double radians) {
    if (std::exchange(fieldOfView_, radians) != radians)
        requestRedraw();
}

double Stage::focalLength() const {
    // Half the width over the tangent of half the angle: at 1 radian, a stage 1000 wide gives
    // about 915.
    return stageWidth_ / (2 * std::tan(fieldOfView_ / 2));
}

render::Vector3 Stage::cameraPosition(const Node* space) const {
    const render::Vector3 camera{stageWidth_ / 2.0, stageHeight_ / 2.0, -focalLength()};
    return space ? space->transformTo(nullptr).inverted() * camera : camera;
}

void Stage::advanceFrame(double seconds) {
    // Drops null entries and nodes that no longer listen before anything is sent.
    std::erase_if(frameListeners(), [](Node* node) {
        if (node)
            node->extras_->listedForFrames = node->hasEventListener(Event::enterFrame);
        return !node || !node->extras_->listedForFrames;
    });
    // A copy, since listeners may change the list. `contains` follows parent links, so nodes in
    // the native layer get the event too.
    const auto listeners = frameListeners();
    for (Node* node : listeners)
        if (node && contains(node))
            node->dispatchEventWith(Event::enterFrame, false, seconds);
}

void Stage::settle() {
    settle(*this);
    settle(*nativeLayer_);
}

void Stage::settle(Node& node) {
    if (std::exchange(node.settled_, true))
        return;
    if (Node* mask = node.mask())
        settle(*mask);
    if (node.isContainer_)
        for (const auto& child : static_cast<Sprite&>(node).children_)
            if (child->visible_ && child->alpha_ > 0)
                settle(*child);
}

Node* Stage::hitTest(core::Point point) {
    if (!takesTouchAt(point) || !core::Rect{0, 0, 1.0 * stageWidth_, 1.0 * stageHeight_}.contains(point))
        return nullptr;
    if (Node* hit = nativeLayer_->hitTest(nativeLayer_->parentToLocal(point)))
        return hit;
    Node* hit = Sprite::hitTest(point);
    return hit ? hit : this;
}

} // namespace runtime::display
