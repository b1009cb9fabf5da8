/*
 * Binds the named properties of a tween to getters and setters of display nodes. Each method
 * builds a small change with `moving`, which `with` applies at once to the tween's state as a new
 * track. The getter supplies the identity by which tweens recognise that they move the same
 * property.
 */
#include "runtime/display/Sprite3D.hpp"
#include "runtime/motion/Tween.hpp"
#include "runtime/motion/TweenState.hpp"

namespace runtime::motion {
namespace {

using display::Node;
using display::Sprite3D;

/// Its address stands for the property that the getter reads.
template <auto Getter>
char propertyId;

/// The change to a tween that makes it move a property of its node, if that is a `T`.
template <class T, auto Getter, auto Setter>
auto moving(double value) {
    return [value](TweenState& tween) {
        // The activity test comes first, so that the node of a target that has gone is not
        // touched. If the node is of another type, no track is added, but the tween still runs its
        // time and its callbacks.
        if (T* node = tween.active() ? dynamic_cast<T*>(tween.target.node) : nullptr)
            tween.addProperty({&propertyId<Getter>, [node] { return (node->*Getter)(); },
                               [node](double next) { std::invoke(Setter, *node, next); }},
                              value);
    };
}

// An alpha of 0.01 still shows the node; only 0 or less hides it.
void setAutoAlpha(Node& node, double alpha) {
    node.setAlpha(alpha);
    node.setVisible(alpha > 0);
}

} // namespace

Tween Tween::x(double value) const {
    return with(moving<Node, &Node::x, &Node::setX>(value));
}

Tween Tween::y(double value) const {
    return with(moving<Node, &Node::y, &Node::setY>(value));
}

Tween Tween::scaleX(double value) const {
    return with(moving<Node, &Node::scaleX, &Node::setScaleX>(value));
}

Tween Tween::scaleY(double value) const {
    return with(moving<Node, &Node::scaleY, &Node::setScaleY>(value));
}

Tween Tween::width(double value) const {
    return with(moving<Node, &Node::width, &Node::setWidth>(value));
}

Tween Tween::height(double value) const {
    return with(moving<Node, &Node::height, &Node::setHeight>(value));
}

Tween Tween::pivotX(double value) const {
    return with(moving<Node, &Node::pivotX, &Node::setPivotX>(value));
}

Tween Tween::pivotY(double value) const {
    return with(moving<Node, &Node::pivotY, &Node::setPivotY>(value));
}

// The angle is interpolated as a plain number and not shortened to the nearest turn.
Tween Tween::rotation(double radians) const {
    return with(moving<Node, &Node::rotation, &Node::setRotation>(radians));
}

Tween Tween::alpha(double value) const {
    return with(moving<Node, &Node::alpha, &Node::setAlpha>(value));
}

// On a node that is not a `Sprite3D` the cast in `moving` fails and this adds nothing.
Tween Tween::z(double value) const {
    return with(moving<Sprite3D, &Sprite3D::z, &Sprite3D::setZ>(value));
}

Tween Tween::rotationX(double radians) const {
    return with(moving<Sprite3D, &Sprite3D::rotationX, &Sprite3D::setRotationX>(radians));
}

Tween Tween::rotationY(double radians) const {
    return with(moving<Sprite3D, &Sprite3D::rotationY, &Sprite3D::setRotationY>(radians));
}

Tween Tween::autoAlpha(double value) const {
    // It shares its getter, and so its identity, with `alpha`: a tween of either kind takes the
    // property over from the other.
    return with(moving<Node, &Node::alpha, setAutoAlpha>(value));
}

} // namespace runtime::motion
