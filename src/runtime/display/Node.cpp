/*
 * Keeps the drawing state of a display node and tells the tree when that state changes. The
 * setters compare the new value with the old, store it and pass a real change to requestRedraw or
 * redrawParent, which climb through the parents and across to masked nodes. Mask and filter links
 * run both ways, so setMask and setFilter update both ends. Less common state sits in extras_,
 * which is null until the first write, so readers test for it.
 */
#include "runtime/display/Node.hpp"

#include "runtime/display/Filter.hpp"
#include "runtime/display/NodeExtras.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace runtime::display {
namespace {

int nodesAlive = 0;

} // namespace

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    --nodesAlive;
    removeEventListeners();
    setMask(nullptr);
    setFilter(nullptr);
}

int Node::aliveCount() {
    return nodesAlive;
}

const std::string& Node::name() const {
    static const std::string none;
    return extras_ ? extras_->name : none;
}

void Node::setName(std::string name) {
    extras().name = std::move(name);
}

void Node::setAlpha(double alpha) {
    // NaN fails the comparison and becomes 0, as a negative value does; 1.7 becomes 1.
    alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
    if (std::exchange(alpha_, alpha) != alpha && visible_)
        redrawParent();
}

void Node::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        redrawParent();
}

void Node::setBlendMode(BlendMode mode) {
    if (std::exchange(blendMode_, mode) != mode)
        requestRedraw();
}

Node* Node::mask() const {
    return extras_ ? extras_->mask.get() : nullptr;
}

void Node::setMask(Node* mask) {
    Node* previous = this->mask();
    if (mask == previous || mask == this)
        return;
    if (previous) {
        // The previous mask no longer lists this node after this, so its redrawParent does not
        // reach it; the requestRedraw at the end does.
        std::erase(previous->extras_->masked, this);
        --previous->maskUses_;
        previous->redrawParent();
    }
    if (mask) {
        mask->extras().masked.push_back(this);
        ++mask->maskUses_;
        mask->redrawParent();
    }
    extras().mask = mask;
    hasEffects_ = mask || filter();
    requestRedraw();
}

void Node::setClipRect(const core::Rect& rect) {
    // The quad has no parent, so maskTransform finds another root and uses the quad's own
    // transform alone, which places it in this node's space.
    const auto quad = core::make<Quad>(rect.width, rect.height);
    quad->setPosition(rect.x, rect.y);
    setMask(quad);
}

Filter* Node::filter() const {
    return extras_ ? extras_->filter.get() : nullptr;
}

void Node::setFilter(Filter* filter) {
    Filter* previous = this->filter();
    if (filter == previous)
        return;
    if (previous) {
        std::erase(previous->users_, this);
        previous->output_.reset();
    }
    if (filter)
        filter->users_.push_back(this);
    extras().filter = filter;
    hasEffects_ = filter || mask();
    requestRedraw();
}

const Node* Node::root() const {
    const Node* node = this;
    while (node->parent_)
        node = node->parent_;
    return node;
}

Stage* Node::stage() const {
    Node* top = const_cast<Node*>(root());
    return top->isStage_ ? static_cast<Stage*>(top) : nullptr;
}

void Node::removeFromParent(bool dispose) {
    if (parent_)
        parent_->removeChild(this);
    if (dispose)
        this->dispose();
}

void Node::dispose() {
    removeEventListeners();
    endOwned();
    setMask(nullptr);
    setFilter(nullptr);
}

// A change climbs the tree only until it meets a node that is not settled. Such a node has reported a change already,
// or is hidden, so that nothing below it matters.
void Node::requestRedraw() {
    if (extras_)
        extras_->contentChanged = true;
    if (settled_)
        redrawParent();
}

void Node::redrawParent() {
    // Cleared before the climb, so that a path which returns here through a mask link finds the
    // node unsettled and stops.
    settled_ = false;
    if (parent_)
        parent_->requestRedraw();
    if (isMask())
        for (Node* masked : extras_->masked)
            masked->requestRedraw();
}

void Node::boundsChanged() {
    requestRedraw();
    reportMove();
}

void Node::reportMove() {
    if (settled_)
        redrawParent();
    // Runs even when the node is unsettled, because cached bounds go stale separately from
    // drawing. It ends at the first node whose measured_ is already false, since no cached bounds
    // above rest on that one.
    for (Node* node = this; std::exchange(node->measured_, false) && node->parent_; node = node->parent_)
        node->parent_->boundsKnown_ = false;
}

NodeExtras& Node::extras() {
    if (!extras_)
        extras_ = std::make_unique<NodeExtras>();
    return *extras_;
}

} // namespace runtime::display
