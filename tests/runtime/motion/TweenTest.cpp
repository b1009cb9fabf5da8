/*
 * Easing curves, single tweens and timelines are checked by stepping simulated frames and reading
 * the node's properties. Callback letters in `calls` tell which tweens completed and in what
 * order. Some tests move the clock and the tweener separately, to part the passing of time from
 * the counting of frames.
 */
#include "runtime/motion/Timeline.hpp"
#include "tests/runtime/motion/MotionFixture.hpp"

namespace runtime::motion {
namespace {

using Tweens = MotionFixture;
using Timelines = MotionFixture;

TEST(Eases, FollowTheirCurvesAndEndExactly) {
    const std::pair<Ease, double> atAQuarter[] = {
        {Ease::Linear, 0.25},       {Ease::QuadOut, 0.4375},    {Ease::QuadInOut, 0.125},  {Ease::CubicIn, 0.015625},
        {Ease::QuartOut, 0.683594}, {Ease::QuintOut, 0.762695}, {Ease::SineOut, 0.382683}, {Ease::ExpoOut, 0.823223},
        {Ease::BackOut, 0.817410},  {Ease::BounceOut, 0.472656}};
    for (const auto& [ease, share] : atAQuarter)
        EXPECT_NEAR(eased(ease, 0.25), share, 1e-5) << static_cast<int>(ease);
    // The loop takes Linear to be the last of the eases; one placed after it would go unchecked.
    for (int ease = 0; ease <= static_cast<int>(Ease::Linear); ++ease) {
        EXPECT_EQ(eased(Ease(ease), 0), 0);
        EXPECT_EQ(eased(Ease(ease), 1), 1);
    }
}

TEST_F(Tweens, StartFromWhereTheNodeIsAfterTheDelayAndCompleteOnce) {
    tweenTo(node, 1).x(110).delay(0.5).onStart(note('s')).onComplete(note('c'));
    run(0.25);
    node->setX(10);
    run(0.75);
    // The start is read when the delay ends, so it is 10 and not 0. Half a second later the
    // default ease has covered three quarters of the way: 10 + 100 * 0.75 = 85.
    EXPECT_NEAR(node->x(), 85, 1e-6);
    run(0.5);
    EXPECT_EQ(node->x(), 110);
    run(1);
    EXPECT_EQ(calls, "sc");
    EXPECT_EQ(tweener.nextDue(), std::nullopt);
}

TEST_F(Tweens, AnEntranceShowsItsStartAtOnceAndASecondStillEndsAtHome) {
    node->setX(50);
    tweenFrom(node, 1).x(0).autoAlpha(0).delay(0.2);
    EXPECT_EQ(node->x(), 0);
    EXPECT_FALSE(node->visible());
    run(0.5);
    // The node is now on its way from 0 to 50. The second entrance still ends at 50, where the
    // first was heading, and not at the place it happened to have reached.
    tweenFrom(node, 1).x(-100);
    run(1);
    EXPECT_EQ(node->x(), 50);
    EXPECT_TRUE(node->visible());
}

TEST_F(Tweens, ALaterOneTakesOverOnlyThePropertiesThatItMoves) {
    tweenTo(node, 1).x(100).y(100).onComplete(note('a'));
    tweenTo(node, 1).alpha(0).onComplete(note('b'));
    run(0.5);
    // This takes x from the first tween, which keeps y and completes, and alpha from the second,
    // which has nothing left to move and never reports.
    tweenTo(node, 0.1).x(-5).alpha(1);
    run(1);
    EXPECT_EQ(node->position(), (core::Point{-5, 100}));
    EXPECT_EQ(node->alpha(), 1);
    EXPECT_EQ(calls, "a");
}

TEST_F(Tweens, AYoyoEndsOnTheSideOfItsLastPass) {
    // The number counts the extra passes: three make four passes, ending back at 0, and two make
    // three, ending at 10. A single long frame has to play them all.
    tweenTo(node, 0.5).x(10).yoyo(3);
    tweenTo(node, 0.5).y(10).yoyo(2);
    frame(30);
    EXPECT_EQ(node->position(), (core::Point{0, 10}));
}

TEST_F(Tweens, ThoseThatCountFramesStandWhileSuspended) {
    tweenTo(node, 4).x(4).ease(Ease::Linear).inFrames();
    tweenTo(node, 4).y(4).ease(Ease::Linear);
    frame(0.5);
    clock.advance(2);
    // The first tween has seen one frame of its four, so x is 1. The other has had 0.5 + 2
    // seconds, so y is 2.5.
    tweener.advanceWithoutFrame(2);
    EXPECT_EQ(node->position(), (core::Point{1, 2.5}));
}

TEST_F(Tweens, OneThatBeginsAfterASleepDoesNotJump) {
    clock.advance(10);
    tweenTo(node, 1).x(100);
    // These ten seconds passed before the tween was made, so they must not count towards it.
    tweener.advanceFrame(10);
    EXPECT_EQ(node->x(), 0);
}

TEST_F(Tweens, EndSilentlyWithTheirTargetOrWhenStopped) {
    const auto other = core::make<display::Sprite>();
    tweenTo(node, 1).x(1).survivesStopAll().onComplete(note('a'));
    tweenTo(other, 1).x(1).onComplete(note('b'));
    tweenTo(other, 1).y(1).survivesStopAll().onComplete(note('c'));
    run(0.5);
    // Losing the target ends even a tween that survives stopAllTweens(), so "a" is never noted.
    destroyNode();
    stopAllTweens();
    run(1);
    EXPECT_EQ(calls, "c");
}

TEST_F(Tweens, ACallbackMayThrowOrStopOthers) {
    tweenTo(node, 0).onComplete({this, [] { throw std::runtime_error("broken"); }});
    tweenTo(node, 0).onComplete(note('a'));
    // The exception before this is counted and does not hold up the next tween. Stopping all from
    // within a callback keeps "b" from running in the same frame.
    tweenTo(node, 0).onComplete({this, stopAllTweens});
    tweenTo(node, 0).onComplete(note('b'));
    run(1);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(diagnostics.uncaughtErrorCount(), 1);
}

TEST_F(Timelines, StaggerAndPlayBackFromAnyPoint) {
    // The stagger sets the second start at frame 5 and overrides the delay of 99. After seven
    // frames x has gone 7 of its 10 and y only 2.
    const auto anim = Timeline::inFrames(this).stagger(
        {tweenFrom(node, 10).x(10).ease(Ease::Linear), tweenFrom(node, 10).y(10).ease(Ease::Linear).delay(99)}, 5);
    anim.onComplete(note('c')).onReverseComplete(note('r'));
    run(7 / 60.0);
    EXPECT_NEAR(node->x(), 3, 1e-9);
    EXPECT_NEAR(node->y(), 8, 1e-9);

    anim.reverse();
    run(7 / 60.0);
    EXPECT_EQ(node->position(), (core::Point{10, 10}));
    // Reversing again at the very start adds no second "r".
    anim.reverse();
    run(1);
    anim.play();
    run(15 / 60.0);
    EXPECT_EQ(node->position(), core::Point{});
    EXPECT_EQ(calls, "rc");
}

TEST_F(Timelines, CanStillLeaveWhenEmptyOrAfterAStop) {
    const auto empty = Timeline::inFrames(this).onReverseComplete(note('e'));
    const auto stopped = Timeline::inSeconds(this).append(tweenTo(node, 1).x(1)).onReverseComplete(note('s'));
    run(0.5);
    stopAllTweens();
    EXPECT_FALSE(stopped.playing());
    empty.reverse();
    stopped.reverse();
    run(1);
    EXPECT_EQ(calls, "es");
}

} // namespace
} // namespace runtime::motion
