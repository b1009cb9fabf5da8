/*
 * Works out where nodes lie: their matrices, their bounds in other spaces, converted points and
 * touch tests. Bounds and points rest on transform, which leads to the parent, and on transformTo,
 * which chains it through the tree. Where depth matters, results are projected through the camera
 * that cameraIn finds. Setting a width or height runs the other way, from measured bounds back to
 * a scale.
 */
#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace runtime::display {
namespace {

using render::Matrix3D;
using render::Vector3;

/// Off the stage there is no perspective: the camera is as good as infinitely far away.
constexpr Vector3 distantCamera{0, 0, -1e12};

// A node counts as its own ancestor, and null counts as an ancestor of any node, because the walk
// ends at null.
bool isAncestor(const Node* candidate, const Node* node) {
    while (node && node != candidate)
        node = node->parent();
    return node == candidate;
}

} // namespace

Matrix3D Node::transform() const {
    const double cosine = rotation_ == 0 ? 1 : std::cos(rotation_);
    const double sine = rotation_ == 0 ? 0 : std::sin(rotation_);
    Matrix3D matrix{{cosine * scaleX_, sine * scaleX_}, {-sine * scaleY_, cosine * scaleY_}};
    // Puts the pivot exactly at (x, y). With x = 100, scale 2, pivot x = 10 and no rotation, the
    // origin is 100 - 20 = 80, and the pivot lands at 80 + 10 * 2 = 100.
    matrix.origin = Vector3{x_, y_} - matrix.direction({pivotX_, pivotY_});
    return matrix;
}

Matrix3D Node::transformTo(const Node* space) const {
    const Node* shared = space;
    // Climbs from the target space to the nearest node that also lies above this one. For two
    // siblings that is their parent, and the result is the inverse of the sibling's transform
    // times this node's own. A null space matches at once, so the chain then runs through the
    // root.
    while (!isAncestor(shared, this))
        shared = shared->parent_;

    Matrix3D matrix;
    for (const Node* node = this; node != shared; node = node->parent_)
        matrix = node->transform() * matrix;
    return shared == space ? matrix : space->transformTo(shared).inverted() * matrix;
}

Vector3 Node::cameraIn(const Node* space) const {
    const Stage* stage = this->stage();
    const Vector3 camera = stage ? stage->cameraPosition(space) : distantCamera;
    // An infinite or NaN coordinate makes the sum non-finite, so one test covers the three.
    return std::isfinite(camera.x + camera.y + camera.z) ? camera : distantCamera;
}

core::Rect Node::bounds() const {
    // Looking up the camera walks the tree, so flat nodes are spared it.
    const bool needsCamera = hasDepth_ || (isContainer_ && static_cast<const Sprite*>(this)->holdsDepth());
    return boundsSeenIn({transform(), needsCamera ? cameraIn(parent_) : distantCamera});
}

core::Rect Node::boundsIn(const Node* space) const {
    return boundsSeenIn({transformTo(space), cameraIn(space)});
}

core::Rect Node::boundsSeenIn(const View& view) const {
    const core::Rect own = localBounds();
    const Vector3& across = view.transform.xAxis;
    const Vector3& down = view.transform.yAxis;
    const Vector3 corner = view.transform * Vector3{own.x, own.y};

    // Multiplying the size, rather than subtracting edges, keeps a width the same wherever the node is.
    if (across.z == 0 && down.z == 0 && view.transform.origin.z == 0) {
        // A 100 by 50 node turned by a quarter has top = (0, 100) and side = (-50, 0): the bounds
        // start 50 left of the corner and measure 50 by 100. The min terms also cover negative
        // scales.
        const Vector3 top = across * own.width;
        const Vector3 side = down * own.height;
        return {corner.x + std::min(top.x, 0.0) + std::min(side.x, 0.0),
                corner.y + std::min(top.y, 0.0) + std::min(side.y, 0.0), std::abs(top.x) + std::abs(side.x),
                std::abs(top.y) + std::abs(side.y)};
    }

    const auto seen = [&](double x, double y) {
        const core::Point point = render::projectOntoPlane(view.camera, corner + across * x + down * y);
        return core::Rect{point.x, point.y};
    };
    return seen(0, 0).united(seen(own.width, 0)).united(seen(0, own.height)).united(seen(own.width, own.height));
}

// An upright node is measured at scale 1, so that setting a size again and again gathers no rounding error.
double Node::unscaledExtent(double& scale, double core::Rect::*extent) {
    const double previous = scale;
    // The reference is to this node's own scale field, so bounds() sees the temporary 1. It is
    // written directly, not through place, which would report a move. A local width of 40 at scale
    // 3 measures 40 here, and setWidth(100) then sets 2.5.
    if (rotation_ == 0 || scale == 0 || !std::isfinite(scale))
        scale = 1;
    const double unscaled = std::abs(bounds().*extent / scale);
    scale = previous;
    return unscaled;
}

void Node::setWidth(double width) {
    if (const double extent = unscaledExtent(scaleX_, &core::Rect::width); extent > 0)
        setScaleX(width / extent);
}

void Node::setHeight(double height) {
    if (const double extent = unscaledExtent(scaleY_, &core::Rect::height); extent > 0)
        setScaleY(height / extent);
}

void Node::scaleToWidth(double width) {
    setWidth(width);
    setScaleY(scaleX_);
}

void Node::scaleToHeight(double height) {
    setHeight(height);
    setScaleX(scaleY_);
}

void Node::alignPivot(double across, double down) {
    const core::Rect own = localBounds();
    // Only the pivot changes, not x and y, so the content shifts in the parent.
    setPivot(own.x + own.width * across, own.y + own.height * down);
}

core::Point Node::localToGlobal(core::Point point) const {
    return render::projectOntoPlane(cameraIn(nullptr), transformTo(nullptr) * Vector3{point.x, point.y});
}

core::Point Node::globalToLocal(core::Point point) const {
    // The camera and the point are both brought into this node's space, and the line through them
    // is followed to the node's plane.
    return render::projectOntoPlane(cameraIn(this), transformTo(nullptr).inverted() * Vector3{point.x, point.y});
}

core::Point Node::parentToLocal(core::Point point) const {
    const Vector3 local = transform().inverted() * Vector3{point.x, point.y};
    return hasDepth_ ? render::projectOntoPlane(cameraIn(this), local) : core::Point{local.x, local.y};
}

Matrix3D Node::maskTransform() const {
    const Node* mask = this->mask();
    return mask->root() == root() ? mask->transformTo(this) : mask->transform();
}

bool Node::takesTouchAt(core::Point point) const {
    if (!visible_ || !touchable_)
        return false;
    const Node* mask = this->mask();
    if (!mask)
        return true;
    // maskTransform leads from the mask to this node, so its inverse takes the point into the
    // mask, where the local bounds decide. It needs a mask to be set, hence the return above.
    const Vector3 inMask = maskTransform().inverted() * Vector3{point.x, point.y};
    return mask->localBounds().contains({inMask.x, inMask.y});
}

Node* Node::hitTest(core::Point point) {
    return takesTouchAt(point) && localBounds().contains(point) ? this : nullptr;
}

} // namespace runtime::display
