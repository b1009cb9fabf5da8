/*
 * Fake fingers, told apart by id, are put down, moved and lifted through a TouchProcessor, and the
 * tests check what the nodes' listeners heard. A recording listener adds one letter per event to a
 * string, so a whole touch reads as a word such as "bmme". The later tests put tap, swipe and
 * transform listeners on the panel and drive them with the same fingers. Results are checked right
 * after the calls, with no frame step in between.
 */
#include "runtime/core/Clock.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Gestures.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/input/TouchProcessor.hpp"

#include <gtest/gtest.h>

namespace runtime::input {
namespace {

using core::Point;
using display::Node;

/// A panel with a ground of 400 x 400 under a button of 100 x 100, both at the origin.
class Touches : public testing::Test, public core::Owner {
protected:
    /// Records the phases that reach the node by their initials.
    void record(Node* node, std::string& phases) {
        // The numeric value of the phase picks the letter, so a change in the order of the phases
        // needs the same change in this string. `phases` is held by reference and must live as
        // long as the node can still be touched.
        listenForTouches(node, {this, [&phases](TouchEvent& event) {
                                    phases += "hbmsec"[static_cast<int>(event.changed().phase)];
                                }});
    }

    // A long drag gives two moves, one at the midpoint. With equal points neither move changes the
    // position, and the tests expect "be" without an "m".
    void drag(Point from, Point to) {
        input.down(0, from);
        input.move(0, (from + to) * 0.5);
        input.move(0, to);
        input.up(0);
    }

    core::Clock clock;
    // The order of these members matters: the panel is made from the stage and the quads from the
    // panel, and the quad added last lies on top.
    core::Ref<display::Stage> stage = core::make<display::Stage>(480, 800);
    display::Sprite* panel = stage->add<display::Sprite>();
    Node* ground = panel->add<display::Quad>(400, 400);
    Node* button = panel->add<display::Quad>(100, 100);
    TouchProcessor input;
    std::string onPanel, onGround, onButton;

    void SetUp() override {
        record(panel, onPanel);
        record(ground, onGround);
        record(button, onButton);
    }

    void TearDown() override {
        stage = nullptr;
        core::Object::collect();
    }
};

TEST_F(Touches, StayWithTheTopmostNodeAndBubble) {
    // A wholly transparent button still takes the touch, and keeps it when the finger slides off
    // onto the ground. The ground is its sibling and not its ancestor, so it hears nothing.
    button->setAlpha(0);
    drag({50, 50}, {300, 300});
    EXPECT_EQ(onButton, "bmme");
    EXPECT_EQ(onPanel, "bmme");
    EXPECT_EQ(onGround, "");

    button->setTouchable(false);
    drag({50, 50}, {50, 50});
    EXPECT_EQ(onGround, "be");
}

/// A small reachable sprite takes the touches within the stage's smallest touch about its centre, grown inwards at an
/// edge of the stage, and a neighbour drawn above it still takes its own.
TEST_F(Touches, ASmallReachableSpriteTakesTheSmallestTouchAboutItself) {
    stage->setSmallestTouch(60);
    // The 10 x 10 sprite at {200, 600} has its centre at 205, so a touch of 60 reaches from 175 to
    // 235: 176 hits and 174 misses. At {470, 790} the area is pushed back inside the stage and
    // spans 420 to 480, so 425 hits and 419 misses.
    const struct {
        Point at;
        Point touch;
        bool hits;
    } cases[] = {
        {{200, 600}, {205, 605}, true}, {{200, 600}, {176, 590}, true},  {{200, 600}, {174, 590}, false},
        {{470, 790}, {425, 745}, true}, {{470, 790}, {419, 745}, false}, {{0, 0}, {59, 59}, true},
        {{0, 0}, {60, 10}, false},
    };
    for (const auto& each : cases) {
        display::Sprite* small = stage->add<display::Sprite>();
        small->addChild(core::make<display::Quad>(10, 10));
        small->setPosition(each.at);
        small->setReachable(true);
        std::string onSmall;
        record(small, onSmall);
        drag(each.touch, each.touch);
        EXPECT_EQ(onSmall, each.hits ? "be" : "") << each.at.x << "," << each.at.y << " " << each.touch.x;
        // The sprite must leave before the next case adds its own, and before `onSmall`, which its
        // listener writes to, goes out of scope.
        small->removeFromParent();
    }

    display::Sprite* small = stage->add<display::Sprite>();
    small->addChild(core::make<display::Quad>(10, 10));
    small->setPosition({95, 45});
    small->setReachable(true);
    Node* above = stage->add<display::Quad>(20, 20);
    above->setPosition({110, 40});
    std::string onSmall, onAbove;
    record(small, onSmall);
    record(above, onAbove);
    // This point lies in the small sprite's enlarged area, 70 to 130 across, and in the quad drawn
    // above it, which wins.
    drag({115, 45}, {115, 45});
    EXPECT_EQ(onAbove, "be");
    EXPECT_EQ(onSmall, "");
    stage->setSmallestTouch(0);
    // The {60, 10} case missed its sprite and landed on the button, so the record already holds a
    // "be".
    onButton.clear();
    drag({80, 50}, {80, 50});
    EXPECT_EQ(onSmall, "") << "without a smallest touch it takes only its own bounds";
    EXPECT_EQ(onButton, "be");
}

TEST_F(Touches, PassToTheParentWhenTheirNodeLeaves) {
    // The reference keeps the button alive once its parent has let go of it, so that its listener
    // can still be told of the cancellation.
    const core::Ref<Node> kept = button;
    input.down(0, {50, 50});
    button->removeFromParent();
    input.move(0, {60, 60});
    input.up(0);
    EXPECT_EQ(onButton, "bc");
    EXPECT_EQ(onPanel, "bme");
}

TEST_F(Touches, AreCancelledByAReusedIdAndBySuspension) {
    input.down(0, {50, 50});
    // A second down with an id still in use cancels the first touch and begins a new one. After
    // cancelAll() the final up finds no touch and reports nothing.
    input.down(0, {200, 200});
    input.cancelAll();
    input.up(0);
    EXPECT_EQ(onButton, "bc");
    EXPECT_EQ(onGround, "bc");
}

TEST_F(Touches, ATapIsOneBriefFingerThatHardlySlips) {
    const struct {
        const char* name;
        std::function<void()> whileDown;
        int taps;
    } cases[] = {{"slight slip",
                  [&] {
                      input.move(0, {55, 55});
                  },
                  1},
                 {"there and back",
                  [&] {
                      // The finger ends where it began, yet there is no tap: the farthest slip
                      // counts, here 40, and not the final distance.
                      input.move(0, {90, 50}), input.move(0, {50, 50});
                  },
                  0},
                 {"lingering", [&] { clock.advance(2); }, 0},
                 {"second finger",
                  [&] {
                      input.down(1, {200, 200}), input.up(1);
                  },
                  0},
                 {"suspension", [&] { input.cancelAll(); }, 0},
                 {"plain", [] {}, 1}};
    int taps = 0;
    listenForTaps(panel, {this, [&] { ++taps; }});
    for (const auto& test : cases) {
        input.down(0, {50, 50});
        test.whileDown();
        input.up(0);
        // The exchange sets the count back to zero, so one case cannot pass on the taps of
        // another.
        EXPECT_EQ(std::exchange(taps, 0), test.taps) << test.name;
    }
}

TEST_F(Touches, ASwipeIsReportedOnceAndClaimsTheTouch) {
    std::vector<Point> swipes;
    bool claimed = false;
    listenForSwipes(panel, {this, [&](Swipe swipe) { swipes.push_back(swipe.offset); }});
    listenForTouches(button, TouchPhase::Ended, {this, [&](const Touch& touch) { claimed = touch.claimed; }});
    drag({50, 50}, {70, 50});
    EXPECT_FALSE(claimed);
    // The swipe is reported at the midpoint, 100 from the start, and the second move adds no
    // other. The earlier drag of 20 was too short.
    drag({50, 50}, {250, 50});
    EXPECT_TRUE(claimed);
    EXPECT_EQ(swipes, (std::vector<Point>{{100, 0}}));
}

TEST_F(Touches, APanAndAPinchAddUpToWhatTheFingersDid) {
    Point moved;
    double scale = 1;
    listenForTransforms(panel, {this, [&](TransformStep step) {
                                    moved = moved + step.offset;
                                    scale *= step.scale;
                                }});
    drag({200, 200}, {220, 200});
    EXPECT_EQ(std::exchange(moved, {}), (Point{20, 0}));

    input.down(0, {150, 200});
    input.down(1, {250, 200});
    // The gap between the fingers grows from 100 to 150 and then to 200, so the steps multiply to
    // a scale of 2, while the shifts of their midpoint, 25 left and 25 right, cancel out. Lifting
    // one finger adds no offset, and the other goes on panning.
    input.move(0, {100, 200});
    input.move(1, {300, 200});
    input.up(1);
    input.move(0, {100, 205});
    EXPECT_DOUBLE_EQ(scale, 2);
    EXPECT_EQ(moved, (Point{0, 5}));
}

} // namespace
} // namespace runtime::input
