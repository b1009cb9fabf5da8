#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/display/Sprite.hpp"

namespace runtime::display {

/// The root of the display tree. Its own position, scale and alpha are not used.
class Stage : public Sprite, public core::Service<Stage> {
public:
    /// Dispatched on the stage when its size has changed.
    static constexpr std::string_view resize = "resize";

    Stage(int width, int height, Color color = 0x000000);
    ~Stage() override;

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    void setStageSize(int width, int height);

    Color color() const { return color_; }
    void setColor(Color color);

    /// The angle, in radians, under which the camera sees the stage's width.
    double fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(double radians);

    /// The side, in stage pixels, of the smallest square that a finger is sure to hit. Reachable sprites take the
    /// touches in at least that much room about their centre.
    double smallestTouch() const { return smallestTouch_; }
    void setSmallestTouch(double side) { smallestTouch_ = side; }
    /// How far the camera stands in front of the stage's centre.
    double focalLength() const;
    /// The camera in the space of a node, or of the stage. Its z is negative while that node faces it.
    render::Vector3 cameraPosition(const Node* space = nullptr) const;

    /// Drawn above the tree and hit before it. It is on the stage without being one of the stage's children.
    Sprite& nativeLayer() const { return *nativeLayer_; }

    /// Sends `Event::enterFrame` to the nodes on the stage that listen for it.
    void advanceFrame(double seconds);

    /// Whether anything that shows has changed since the stage was last drawn or settled.
    bool changed() const { return !settled_; }
    /// Clears `changed` without drawing.
    void settle();
    using Node::requestRedraw;

    /// Where it finds nothing else, the stage itself.
    Node* hitTest(core::Point point) override;

private:
    friend class TreePainter;

    static void settle(Node& node);

    core::Ref<Sprite> nativeLayer_;
    int stageWidth_;
    int stageHeight_;
    Color color_;
    double fieldOfView_ = 1;
    double smallestTouch_ = 0;
};

} // namespace runtime::display
