/*
 * Builds small trees on a 400 by 400 stage and checks what depends on a node's place in them:
 * bounds, parents, hit tests, perspective and events. The event tests append to a shared log,
 * whose order shows who was told and when. Several of them change the tree or the listeners from
 * inside a listener, the case in which a dispatch is easiest to break.
 */
#include "runtime/core/Diagnostics.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/display/Sprite3D.hpp"
#include "runtime/display/Stage.hpp"

#include <gmock/gmock.h>

namespace runtime::display {
namespace {

using core::make;
using core::Point;
using core::Rect;
using std::numbers::pi;
using testing::ElementsAre;

void expectNear(const Rect& actual, const Rect& expected) {
    for (const auto member : {&Rect::x, &Rect::y, &Rect::width, &Rect::height})
        EXPECT_NEAR(actual.*member, expected.*member, 1e-6);
}

struct Tree : testing::Test, core::Owner {
    // Nodes are destroyed only by a collection, so one is run here, while the log and the
    // diagnostics that listeners may use still exist.
    ~Tree() override {
        stage = nullptr;
        core::Object::collect();
    }

    void record(Node* node, std::string_view type, const std::string& entry) {
        // The entry is copied into the callback, which outlives this call. The fixture is the
        // owner, so the callback lasts as long as the log does.
        node->on(type, {this, [this, entry] { log.push_back(entry); }});
    }

    core::Diagnostics diagnostics;
    core::Ref<Stage> stage = make<Stage>(400, 400);
    std::vector<std::string> log;
};

TEST_F(Tree, BoundsFollowChangesDeepBelowAndSizesSetTheScale) {
    const auto outer = stage->add<Sprite>();
    const auto inner = outer->add<Sprite>();
    const auto quad = inner->add<Quad>(40, 20);
    // An invisible child still counts towards the bounds, which is why they start at 0, 0 further
    // down, after the quad has moved away.
    outer->add<Quad>(10, 10)->setVisible(false);
    expectNear(outer->bounds(), {0, 0, 40, 20});

    quad->alignPivot();
    quad->setPosition(100, 100);
    quad->setRotation(2.5 * pi);
    EXPECT_NEAR(quad->rotation(), pi / 2, 1e-9);
    // The pivot is the middle, so a quarter turn about 100, 100 makes the 40 by 20 quad 20 wide
    // and 40 high around that point.
    expectNear(quad->bounds(), {90, 80, 20, 40});
    expectNear(outer->bounds(), {0, 0, 110, 120});

    // The size is reached by scaling: 220 / 110 = 2 across and 60 / 120 = 0.5 down. The scale
    // stays when the quad is removed, so the 10 by 10 child then measures 20 by 5.
    outer->setSize(220, 60);
    expectNear(quad->stageBounds(), {180, 40, 40, 20});
    inner->removeChild(quad);
    expectNear(outer->bounds(), {0, 0, 20, 5});
}

TEST_F(Tree, ChildrenKeepOneParentAndNoCycle) {
    const auto first = stage->add<Sprite>(), second = stage->add<Sprite>();
    const auto child = first->add<Sprite>();
    second->addChild(child);
    // Adding a child again moves it to the end, so first now comes after second.
    stage->addChild(first);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_THAT(stage->children(), ElementsAre(second.get(), first.get()));
    // The child lies inside second by now, so this would close a loop.
    EXPECT_THROW(child->addChild(second), std::invalid_argument);
}

TEST_F(Tree, ATouchGoesToTheTopmostNodeThatTakesIt) {
    const auto below = stage->add<Quad>(100, 100);
    const auto group = stage->add<Sprite>();
    const auto above = group->add<Quad>(100, 100);
    const auto hit = [&](double x) { return stage->hitTest({x, 10}); };

    // A node that is fully transparent still takes touches; only being untouchable, clipped away
    // or scaled to nothing lets them through below.
    above->setAlpha(0);
    EXPECT_EQ(hit(10), above);
    EXPECT_EQ(hit(200), stage);
    // A touch group takes the touch in place of its children.
    group->setTouchGroup(true);
    group->setClipRect({0, 0, 50, 50});
    EXPECT_EQ(hit(10), group);
    EXPECT_EQ(hit(60), below);
    group->setTouchable(false);
    EXPECT_EQ(hit(10), below);
    // A scale of 0 has no inverse to map the point with, so the node must simply be missed.
    below->setScale(0);
    EXPECT_EQ(hit(0), stage);
    // The native layer stays above everything on the stage, even a quad added later.
    const auto native = stage->nativeLayer().add<Quad>(20, 20);
    stage->add<Quad>(100, 100);
    EXPECT_EQ(hit(10), native);
}

TEST_F(Tree, ATurnedCardIsHitWhereItShowsAndKnowsWhichSideFacesTheCamera) {
    stage->setFieldOfView(pi / 2); // the camera stands 200 away
    const auto card = stage->add<Sprite3D>();
    const auto face = card->add<Quad>(200, 200);
    card->alignPivot();
    card->setPosition(200, 200);
    card->setRotationY(pi / 6);

    // The right edge has come 50 nearer and the left has gone 50 away.
    const double reach = 100 * std::cos(pi / 6);
    // Seen from 200 away, the near edge grows by 200 / 150 = 4/3 and the far one shrinks to 200 /
    // 250 = 0.8. The height is that of the near edge, 200 * 4/3.
    expectNear(face->stageBounds(), {200 - reach * 0.8, 200 - 400 / 3.0, reach * (0.8 + 4 / 3.0), 800 / 3.0});
    // The near edge reaches up to about 67, so y = 75 hits, though a flat card would begin at 100.
    // The next point lies within the bounds but above the far edge, which begins at 120.
    EXPECT_EQ(stage->hitTest({310, 75}), face);
    EXPECT_EQ(stage->hitTest({135, 110}), stage);
    EXPECT_LT((face->globalToLocal(face->localToGlobal({30, 170})) - Point{30, 170}).length(), 1e-6);

    EXPECT_LT(stage->cameraPosition(card).z, 0);
    // Past a quarter turn the camera is behind the card, and its z in the card's space changes
    // sign.
    card->setRotationY(0.6 * pi);
    EXPECT_GT(stage->cameraPosition(card).z, 0);
}

TEST_F(Tree, ArrivalAndRemovalReachEveryDescendantOnce) {
    const auto parent = make<Sprite>();
    const auto child = parent->add<Sprite>();
    const auto late = make<Sprite>();
    // Late joins while its parent is being told of its own arrival, so it is told first, and the
    // walk over the children must not tell it again. Likewise the removal below must not start
    // over when the parent removes itself once more.
    parent->on(Event::addedToStage, {this, [&] { parent->addChild(late); }});
    parent->on(Event::removedFromStage, {this, [&] { parent->removeFromParent(); }});
    for (const auto& [node, name] : {std::pair(child, "child"), {late, "late"}}) {
        record(node, Event::addedToStage, std::string("+") + name);
        record(node, Event::removedFromStage, std::string("-") + name);
        record(node, Event::enterFrame, name);
    }

    stage->addChild(parent);
    stage->advanceFrame(0.1);
    stage->removeChild(parent);
    stage->advanceFrame(0.1);
    EXPECT_THAT(log, ElementsAre("+late", "+child", "child", "late", "-child", "-late"));
}

TEST_F(Tree, ANodeThatRemovesItselfLivesToTheEndOfTheFrameAndItsEventBubblesOn) {
    // Plain pointers hold no reference, so the tree alone keeps both nodes alive.
    Sprite* screen = stage->add<Sprite>();
    Quad* button = screen->add<Quad>(10, 10);
    const core::Weak<Node> watched = button;
    button->on(Event::triggered, {button, [&] {
                                      screen->removeFromParent(true);
                                      button->setName("still here");
                                  }});
    record(stage, Event::triggered, "stage");
    // The button owns this listener on the stage, so it must fall silent once the button has been
    // destroyed.
    stage->on(Event::change, {button, [this] { log.push_back("too late"); }});

    // The event still reaches the stage, although the first listener has already detached the
    // screen from it.
    button->dispatchEventWith(Event::triggered, true);
    EXPECT_TRUE(watched);
    core::Object::collect();
    EXPECT_FALSE(watched);
    stage->dispatchEventWith(Event::change);
    EXPECT_THAT(log, ElementsAre("stage"));
}

TEST_F(Tree, ListenersMayChangeOrThrowDuringADispatch) {
    const auto node = stage->add<Sprite>();
    core::Handle doomed;
    // The cancelled listener is skipped, the new one waits for a later dispatch, and the exception
    // is counted without ending this one.
    node->on(Event::change, {this, [&] {
                                 doomed.cancel();
                                 record(node, Event::change, "new");
                                 throw std::runtime_error("broken");
                             }});
    doomed = node->on(Event::change, {this, [this] { log.push_back("cancelled"); }});
    // Stops the event from going up to the stage, but the remaining listeners of the same node are
    // still called.
    node->on(Event::change, {this, [](Event& event) { event.stopPropagation(); }});
    record(node, Event::change, "last");
    record(stage, Event::change, "stage");

    node->dispatchEventWith(Event::change, true);
    EXPECT_THAT(log, ElementsAre("last"));
    EXPECT_EQ(diagnostics.uncaughtErrorCount(), 1);
}

} // namespace
} // namespace runtime::display
