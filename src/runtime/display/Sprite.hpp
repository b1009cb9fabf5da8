#pragma once

#include "runtime/display/Node.hpp"

#include <vector>

namespace runtime::display {

/// A container. It owns its children and draws them in order, the last on top. Its bounds are the union of theirs,
/// visible or not.
class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;

    /// Makes a node and adds it on top.
    template <class T, class... Args>
    core::Ref<T> add(Args&&... args) {
        auto child = core::make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Takes the child from its former parent. One that is here already only changes its place. Null is ignored, an
    /// index is kept within range, and adding an ancestor throws.
    void addChild(Node* child) { addChildAt(child, numChildren()); }
    void addChildAt(Node* child, int index);

    /// Removing what is not a child does nothing.
    void removeChild(Node* child, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// A copy, so that a loop over it may add and remove children.
    std::vector<Node*> children() const;
    /// Null when there is no such child.
    Node* childAt(int index) const;
    Node* childByName(std::string_view name) const;
    template <class T>
    T* childByName(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }
    /// -1 for a node that is not a child.
    int childIndex(const Node* child) const;
    void setChildIndex(Node* child, int index);
    /// Whether `node` is this sprite or one of its descendants.
    bool contains(const Node* node) const;

    /// A touch group is itself the target of the touches on its descendants.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool touchGroup) { touchGroup_ = touchGroup; }

    /// However small it is drawn, a reachable sprite takes the touches within the stage's smallest touch about its
    /// centre, as a target of its own.
    bool reachable() const { return reachable_; }
    void setReachable(bool reachable) { reachable_ = reachable; }
    /// Where it takes touches, in stage pixels: its bounds, grown to the smallest touch when it is reachable, and
    /// inwards at an edge of the stage.
    core::Rect touchArea() const;

    /// Promises that nothing in it draws beyond its bounds, as particles and glows do. While those are off the screen,
    /// drawing then costs nothing for its descendants.
    void setDrawsWithinBounds(bool within) { drawsWithinBounds_ = within; }

    core::Rect localBounds() const override;
    Node* hitTest(core::Point point) override;
    void dispose() override;

protected:
    core::Rect boundsSeenIn(const View& view) const override;

private:
    friend class Node;
    friend class Stage;
    friend class TreePainter;

    /// Tells `node` and its descendants, where they do not know yet, that they are on the stage or are leaving it.
    static void announce(Node& node, bool onStage);
    static void gather(Node& node, std::vector<Node*>& nodes);

    void childrenChanged();
    void measure() const;
    /// Whether a descendant leaves this sprite's plane, so that the bounds depend on the camera.
    bool holdsDepth() const;
    core::Rect childBoundsSeenIn(const View& view) const;

    std::vector<core::Ref<Node>> children_;
    mutable core::Rect bounds_;
    mutable bool boundsKnown_ = false;
    mutable bool holdsDepth_ = false;
    bool touchGroup_ = false;
    bool reachable_ = false;
    bool drawsWithinBounds_ = false;
};

} // namespace runtime::display
