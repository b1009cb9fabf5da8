#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/core/Geometry.hpp"
#include "runtime/core/Handle.hpp"
#include "runtime/core/Object.hpp"
#include "runtime/display/Event.hpp"
#include "runtime/render/Matrix3D.hpp"
#include "runtime/render/Modes.hpp"

#include <numbers>
#include <optional>

namespace runtime::render {
class Painter;
class Texture;
} // namespace runtime::render

namespace runtime::display {

class Filter;
class Sprite;
class Stage;
struct NodeExtras;

using render::BlendMode;
using render::Smoothing;

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Anything in the display tree. Its own space is moved by -pivot, scaled, rotated and then put at (x, y).
class Node : public core::Object {
public:
    Node();
    ~Node() override;

    const std::string& name() const;
    void setName(std::string name);

    double x() const { return x_; }
    double y() const { return y_; }
    core::Point position() const { return {x_, y_}; }
    void setX(double x) { place(x_, x); }
    void setY(double y) { place(y_, y); }
    void setPosition(double x, double y) { setX(x), setY(y); }
    void setPosition(core::Point position) { setPosition(position.x, position.y); }
    void moveBy(double dx, double dy) { setPosition(x_ + dx, y_ + dy); }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double scale() const { return scaleX_; }
    void setScaleX(double scale) { place(scaleX_, scale); }
    void setScaleY(double scale) { place(scaleY_, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y) { setScaleX(x), setScaleY(y); }

    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    core::Point pivot() const { return {pivotX_, pivotY_}; }
    void setPivotX(double x) { place(pivotX_, x); }
    void setPivotY(double y) { place(pivotY_, y); }
    void setPivot(double x, double y) { setPivotX(x), setPivotY(y); }
    void setPivot(core::Point pivot) { setPivot(pivot.x, pivot.y); }
    /// Puts the pivot at these fractions of the node's own bounds: by default, their centre.
    void alignPivot(double across = 0.5, double down = 0.5);

    /// Radians, clockwise, kept within -pi..pi.
    double rotation() const { return rotation_; }
    void setRotation(double radians) {
        place(rotation_, normalizedAngle(radians));
        turnKnown_ = false;
    }

    /// The size of the bounds in the parent. Writing it sets the scale, unless the node has no extent.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height) { setWidth(width), setHeight(height); }
    /// Sets the one size and gives the other axis the same scale.
    void scaleToWidth(double width);
    void scaleToHeight(double height);

    /// Kept within 0..1.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// An untouchable node lets touches through, and so do its descendants.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);

    /// The node shows, and takes touches, only where its mask would be drawn; the mask itself is not drawn. A mask that
    /// is in the same tree stays where it is there, and any other lies in the space of the masked node.
    Node* mask() const;
    void setMask(Node* mask);
    bool isMask() const { return maskUses_ > 0; }
    /// Masks the node with a rectangle of its own space.
    void setClipRect(const core::Rect& rect);

    Filter* filter() const;
    void setFilter(Filter* filter);

    Sprite* parent() const { return parent_; }
    /// Null while the node is not on the stage.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);

    /// Ends the listeners on this node and its descendants and everything that they own, now rather than when they are
    /// destroyed. An override calls this one.
    virtual void dispose();

    /// In the node's own space, in its parent's, on the stage, and in the space of any node of the same tree.
    virtual core::Rect localBounds() const { return {}; }
    core::Rect bounds() const;
    core::Rect stageBounds() const { return boundsIn(nullptr); }
    core::Rect boundsIn(const Node* space) const;

    core::Point localToGlobal(core::Point point) const;
    core::Point globalToLocal(core::Point point) const;
    core::Point parentToLocal(core::Point point) const;
    /// From the node's own space to its parent's.
    virtual render::Matrix3D transform() const;
    /// From the node's own space to that of `space`, or of the stage when it is null.
    render::Matrix3D transformTo(const Node* space) const;

    /// The topmost visible, touchable node at a point of this node's own space, or null.
    virtual Node* hitTest(core::Point point);

    /// Adds a listener, as in `on(Event::complete, {this, &Screen::close})` or `on<TouchEvent>(type, {this, ...})`. A
    /// function that is added twice is called twice.
    template <std::derived_from<Event> E = Event>
    core::Handle on(std::string_view type, std::type_identity_t<core::Callback<E&>> listener) {
        return listen(type, listener.lifetime(), [listener](Event& event) {
            if (auto* wanted = dynamic_cast<E*>(&event))
                listener(*wanted);
        });
    }
    /// Removes the listeners of one owner for that type, all for that type, or all.
    void off(std::string_view type, const core::Owner* owner);
    void off(std::string_view type);
    void removeEventListeners();
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false, EventData data = {});

    /// For tools that describe the tree: the text shown, without markup, and the texture shown.
    virtual std::optional<std::string> shownText() const { return std::nullopt; }
    virtual const render::Texture* shownTexture() const { return nullptr; }

    /// How many nodes exist.
    static int aliveCount();

protected:
    /// A space to measure in: the way there, and the camera as seen from it.
    struct View {
        render::Matrix3D transform;
        render::Vector3 camera;
    };

    /// Draws the content in the node's own space, and leaves the painter's state as it was. It must not change the
    /// tree, and is not called for a container.
    virtual void render(render::Painter&) {}
    /// Around all that `render` draws, which may reach beyond the bounds.
    virtual core::Rect paintedBounds() const { return localBounds(); }

    /// A subclass calls the first when `render` would draw something else, the second when `localBounds` changes too.
    void requestRedraw();
    void boundsChanged();

    /// Sets one of the numbers that `transform` is made from.
    void place(double& field, double value) {
        if (field == value)
            return;
        field = value;
        moved();
    }

    static double normalizedAngle(double radians) {
        return std::abs(radians) <= std::numbers::pi ? radians : std::remainder(radians, 2 * std::numbers::pi);
    }

    /// Whether the node is visible and touchable and its mask lets that point of its own space through.
    bool takesTouchAt(core::Point point) const;

    virtual core::Rect boundsSeenIn(const View& view) const;
    /// Tells the node that `transform` leaves the parent's plane, or no longer does.
    void setHasDepth(bool hasDepth) { hasDepth_ = hasDepth; }

private:
    friend class Filter;
    friend class Sprite;
    friend class Stage;
    friend class TreePainter;

    void moved() {
        if (settled_ || measured_)
            reportMove();
    }
    void reportMove();
    void redrawParent();
    const Node* root() const;
    double unscaledExtent(double& scale, double core::Rect::*extent);
    render::Matrix3D maskTransform() const;
    render::Vector3 cameraIn(const Node* space) const;
    NodeExtras& extras();
    core::Handle listen(std::string_view type, core::Lifetime owner, std::function<void(Event&)> function);
    void callListeners(Event& event);

    // Moving a node reads and writes these first ones and reports the move through the next: together, they are fewer
    // cache lines to fetch for a frame that moves many nodes.
    double x_ = 0;
    double y_ = 0;
    double rotation_ = 0;
    bool settled_ = false;          // shown, and unchanged since the stage last settled
    mutable bool measured_ = false; // the parent's cached bounds rest on this node's
    bool turnKnown_ = true;
    bool visible_ = true;
    bool touchable_ = true;
    bool hasDepth_ = false;
    bool hasEffects_ = false;  // a mask or a filter
    bool isContainer_ = false; // a `Sprite`
    Sprite* parent_ = nullptr;
    std::uint16_t maskUses_ = 0;
    BlendMode blendMode_ = BlendMode::Auto;
    bool isStage_ = false;   // a `Stage`, told without a cast since whole trees ask for it
    bool announced_ = false; // has had `addedToStage` and no `removedFromStage` since
    bool leaving_ = false;   // is being told of its removal
    float cosine_ = 1;       // of the rotation, while `turnKnown_`
    float sine_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double pivotX_ = 0;
    double pivotY_ = 0;
    double alpha_ = 1;
    std::unique_ptr<NodeExtras> extras_;
};

} // namespace runtime::display
