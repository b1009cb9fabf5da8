/*
 * Recognises taps, swipes and transforms from the touch events that reach a node. Each listener
 * keeps its own state in a closure that is registered with the lifetime of the caller's callback.
 * Taps and swipes follow one finger through `LoneTouch`, while transforms compare all the touches
 * on the node before and after a move. Swipes and transforms claim their touches, and a claimed
 * touch is no longer followed as a tap or a swipe.
 */
#include "runtime/input/Gestures.hpp"

#include "runtime/core/Capabilities.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/input/TouchEvent.hpp"

#include <optional>

namespace runtime::input {
namespace {

constexpr double slopInches = 0.08;
constexpr double usualDpi = 160;
constexpr double longestTap = 1.5;
// At 160 dpi the slop is 0.08 * 160 = 12.8 pixels, so a swipe needs 2.5 * 12.8 = 32.
constexpr double slopsToASwipe = 2.5;

double travelOf(const Touch& touch) {
    return (touch.position - touch.startPosition).length();
}

/// Follows a touch for as long as it is the only one on the node.
class LoneTouch {
public:
    /// The changed touch if it has been alone and unclaimed since it began, otherwise null.
    const Touch* follow(const TouchEvent& event, const display::Node* node) {
        const Touch& touch = event.changed();
        // A second finger clears the id, so neither finger counts until a new touch begins alone.
        if (touch.phase == TouchPhase::Began)
            id_ = event.getTouches(node).size() > 1 ? std::nullopt : std::optional(touch.id);
        // An empty `id_` differs from every id, so a forgotten touch is turned away here too.
        if (id_ != touch.id || touch.claimed)
            return nullptr;
        // The last event is still returned, since a tap is decided on it.
        if (touch.finished())
            forget();
        return &touch;
    }

    void forget() { id_.reset(); }

private:
    std::optional<int> id_;
};

/// The centre of some touches, and how far they spread from it.
struct Hand {
    core::Point centre;
    double spread = 0;

    Hand(const std::vector<Touch>& touches, core::Point Touch::*position) {
        for (const Touch& touch : touches)
            centre = centre + touch.*position * (1.0 / static_cast<double>(touches.size()));
        // This needs the finished centre, hence a second loop. The spread is a sum, not a mean,
        // which does not matter for a ratio over the same touches: fingers 100 pixels apart give
        // 100, at 150 they give 150, and the scale is 1.5.
        for (const Touch& touch : touches)
            spread += (touch.*position - centre).length();
    }
};

std::optional<TransformStep> transformStep(TouchEvent& event, const display::Node* node) {
    const Touch& touch = event.changed();
    const std::vector<Touch> touches = event.getTouches(node);
    // Must be read before the touches are claimed below, because `touch` refers into the event and
    // its `claimed` changes with them.
    const bool panBegins = touches.size() == 1 && !touch.claimed;
    // A second finger claims both at once, before either moves, so that lifting them is not taken
    // for a tap.
    if (touches.size() > 1 && touch.phase == TouchPhase::Began)
        event.claimTouches(node);
    if (touch.phase != TouchPhase::Moved || touches.empty() || (panBegins && travelOf(touch) <= touchSlop()))
        return std::nullopt;
    event.claimTouches(node);

    // A pan makes up for the slop, so that the finger keeps hold of the point that it touched.
    const Hand before(touches, panBegins ? &Touch::startPosition : &Touch::previousPosition);
    const Hand now(touches, &Touch::position);
    // A single finger has a spread of 0. It and fingers that almost coincide keep a scale of 1,
    // which avoids dividing by nearly nothing.
    const bool pinching = before.spread >= 1 && now.spread >= 1;
    return TransformStep{now.centre, now.centre - before.centre, pinching ? now.spread / before.spread : 1};
}

} // namespace

double touchSlop() {
    return slopInches * (core::Capabilities::exists() ? core::Capabilities::current().screenDpi : usualDpi);
}

core::Handle listenForTaps(display::Node* node, core::Callback<Tap> callback) {
    const auto recognise = [node, callback, lone = LoneTouch()](TouchEvent& event) mutable {
        const Touch* touch = lone.follow(event, node);
        if (!touch)
            return;
        // Slipping is final: a finger that returns to its start is already forgotten. The time is
        // checked only when an event arrives, at the latest on release.
        if (travelOf(*touch) > touchSlop() || core::Clock::current().elapsed() - touch->startTime > longestTap)
            lone.forget();
        else if (touch->phase == TouchPhase::Ended)
            callback({touch->position});
    };
    return listenForTouches(node, {callback.lifetime(), recognise});
}

core::Handle listenForSwipes(display::Node* node, core::Callback<Swipe> callback) {
    const auto recognise = [node, callback, lone = LoneTouch()](TouchEvent& event) mutable {
        const Touch* touch = lone.follow(event, node);
        if (!touch || touch->phase != TouchPhase::Moved || travelOf(*touch) < slopsToASwipe * touchSlop())
            return;
        // The claim also makes `follow` return null from the next event on, which is what limits a
        // swipe to one report.
        event.claimTouches(node);
        callback({touch->position - touch->startPosition});
    };
    return listenForTouches(node, {callback.lifetime(), recognise});
}

core::Handle listenForTransforms(display::Node* node, core::Callback<TransformStep> callback) {
    const auto recognise = [node, callback](TouchEvent& event) {
        if (const auto step = transformStep(event, node))
            callback(*step);
    };
    return listenForTouches(node, {callback.lifetime(), recognise});
}

} // namespace runtime::input
