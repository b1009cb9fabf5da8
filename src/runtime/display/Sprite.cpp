/*
 * Holds the children of a container and keeps their parent links, stage announcements and cached
 * bounds in step. Adding and removing dispatch events midway, and listeners may change the tree,
 * so the code looks at the parent again after they have run. `measure` works out on demand whether
 * a descendant has depth and, if none has, the bounds. Both stay cached until `boundsKnown_` is
 * cleared; with depth, the bounds are computed for each view instead.
 */
#include "runtime/display/Sprite.hpp"

#include "runtime/display/Stage.hpp"

#include <algorithm>
#include <stdexcept>

namespace runtime::display {

Sprite::Sprite() {
    isContainer_ = true;
}

Sprite::~Sprite() {
    // A child may outlive its parent through another reference and must not keep a pointer to it.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->announced_ = false;
    }
}

void Sprite::addChildAt(Node* child, int index) {
    if (!child)
        return;
    if (child->parent_ == this)
        return setChildIndex(child, index);
    // Checked before anything changes, so that a refused child stays with its former parent. A
    // cycle would make the walks up the parents endless.
    if (child->isContainer_ && static_cast<Sprite*>(child)->contains(this))
        throw std::invalid_argument("A node cannot be added to itself or to one of its descendants");

    // A listener to the removal may give the child yet another parent, so this repeats until it
    // has none.
    while (child->parent_)
        child->parent_->removeChild(child);
    // The index is clamped only now, since those listeners may also have changed the number of
    // children.
    children_.emplace(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    childrenChanged();

    child->dispatchEventWith(Event::added);
    if (child->stage())
        announce(*child, true);
}

void Sprite::removeChild(Node* child, bool dispose) {
    if (!child || child->parent_ != this)
        return;
    // A listener that removes the child again arrives here with the flag set, so `Event::removed`
    // is not sent a second time from within itself.
    if (!std::exchange(child->leaving_, true)) {
        child->dispatchEventWith(Event::removed);
        child->leaving_ = false;
    }
    // Told while the child is still attached, so that its listeners can still reach the stage.
    if (child->parent_ == this && child->announced_)
        announce(*child, false);

    // The listeners may have removed or moved the child themselves, or given it new descendants.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        std::erase_if(children_, [child](const auto& other) { return other.get() == child; });
        childrenChanged();
        announce(*child, false);
    }
    if (dispose)
        child->dispose();
}

void Sprite::removeChildren(bool dispose) {
    for (Node* child : children())
        removeChild(child, dispose);
}

std::vector<Node*> Sprite::children() const {
    return {children_.begin(), children_.end()};
}

Node* Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

Node* Sprite::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [name](const auto& child) { return child->name() == name; });
    return found == children_.end() ? nullptr : found->get();
}

int Sprite::childIndex(const Node* child) const {
    const auto found = std::ranges::find(children_, child, &core::Ref<Node>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Sprite::setChildIndex(Node* child, int index) {
    const int from = childIndex(child);
    if (from < 0)
        return;
    // The index is the place after the move: in A, B, C, moving A to 2 gives B, C, A.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to)
        return;
    // Keeps the child alive between the erasure and the insertion.
    const core::Ref<Node> held = child;
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, held);
    requestRedraw();
}

bool Sprite::contains(const Node* node) const {
    while (node && node != this)
        node = node->parent_;
    return node != nullptr;
}

core::Rect Sprite::localBounds() const {
    return holdsDepth() ? childBoundsSeenIn({{}, cameraIn(this)}) : bounds_;
}

Node* Sprite::hitTest(core::Point point) {
    if (!takesTouchAt(point))
        return nullptr;
    // Goes from the topmost child down, so that the first hit is the one drawn last.
    for (auto entry = children_.rbegin(); entry != children_.rend(); ++entry) {
        Node* const child = entry->get();
        if (!child->visible_ || !child->touchable_ || child->isMask())
            continue;
        if (Node* hit = child->hitTest(child->parentToLocal(point)))
            return touchGroup_ ? this : hit;
    }
    const Stage* stage = reachable_ ? this->stage() : nullptr;
    return stage && stage->smallestTouch() > 0 && touchArea().contains(localToGlobal(point)) ? this : nullptr;
}

core::Rect Sprite::touchArea() const {
    const core::Rect area = stageBounds();
    const Stage* stage = this->stage();
    if (!reachable_ || !stage || stage->smallestTouch() <= 0)
        return area;
    const double side = stage->smallestTouch();
    // With a smallest touch of 40, an area 10 wide grows by 15 on each side. One that is wider
    // than 40 already keeps its width.
    core::Rect grown = area.inflated(std::max(0.0, (side - area.width) / 2), std::max(0.0, (side - area.height) / 2));
    // At an edge of the stage it grows inwards.
    const auto within = [](double start, double length, double stageLength) {
        // On a stage 320 wide, a length of 40 that starts at -5 moves to 0, and one that starts at
        // 300 moves to 280. An area longer than the stage stays where it is.
        return length <= stageLength ? std::clamp(start, 0.0, stageLength - length) : start;
    };
    grown.x = within(grown.x, grown.width, stage->stageWidth());
    grown.y = within(grown.y, grown.height, stage->stageHeight());
    return grown;
}

void Sprite::dispose() {
    for (Node* child : children())
        child->dispose();
    Node::dispose();
}

core::Rect Sprite::boundsSeenIn(const View& view) const {
    const render::Matrix3D& matrix = view.transform;
    // Without a turn or a skew, the cached rectangle stays a rectangle. Once turned, its bounds
    // could be larger than those of the turned children, so these are then measured one by one.
    const bool upright = matrix.xAxis.y == 0 && matrix.xAxis.z == 0 && matrix.yAxis.x == 0 && matrix.yAxis.z == 0;
    return children_.empty() || (upright && !holdsDepth()) ? Node::boundsSeenIn(view) : childBoundsSeenIn(view);
}

void Sprite::announce(Node& node, bool onStage) {
    // Listed before the first event goes out, because listeners may change the lists of children
    // that `gather` walks.
    std::vector<Node*> nodes;
    gather(node, nodes);
    for (Node* each : nodes) {
        // An earlier listener may have moved this one on or off the stage.
        const bool stillConcerned =
            onStage ? each->stage() != nullptr : each == &node || static_cast<Sprite&>(node).contains(each);
        // The flag changes before the listeners run, so a nested announcement does not tell the
        // node the same thing twice.
        if (stillConcerned && std::exchange(each->announced_, onStage) != onStage)
            each->dispatchEventWith(onStage ? Event::addedToStage : Event::removedFromStage);
    }
}

void Sprite::gather(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    if (node.isContainer_)
        for (const auto& child : static_cast<Sprite&>(node).children_)
            gather(*child, nodes);
}

void Sprite::childrenChanged() {
    boundsKnown_ = false;
    boundsChanged();
}

void Sprite::measure() const {
    if (boundsKnown_)
        return;
    holdsDepth_ = false;
    for (const auto& child : children_) {
        const bool deepBelow = child->isContainer_ && static_cast<const Sprite&>(*child).holdsDepth();
        holdsDepth_ = holdsDepth_ || deepBelow || child->hasDepth_;
    }
    // With depth the result hangs on the camera, so `bounds_` is not updated and `localBounds`
    // does not read it.
    if (!holdsDepth_)
        bounds_ = childBoundsSeenIn({});
    for (const auto& child : children_)
        child->measured_ = true;
    boundsKnown_ = true;
}

bool Sprite::holdsDepth() const {
    measure();
    return holdsDepth_;
}

core::Rect Sprite::childBoundsSeenIn(const View& view) const {
    // Starting from an empty rectangle instead could stretch the union to the origin.
    std::optional<core::Rect> all;
    for (const auto& child : children_) {
        const core::Rect one = child->boundsSeenIn({view.transform * child->transform(), view.camera});
        all = all ? all->united(one) : one;
    }
    return all.value_or(core::Rect{});
}

} // namespace runtime::display
