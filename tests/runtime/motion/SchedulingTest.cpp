/*
 * Delayed calls, timeouts, interval timers and nested schedulers are run on the fixture's
 * simulated clock, through run() or single frames. Callbacks leave letters in `calls`, whose order
 * shows what fired and when, and whose gaps show what was purged, cancelled or lost with its
 * owner.
 */
#include "runtime/motion/IntervalTimer.hpp"
#include "tests/runtime/motion/MotionFixture.hpp"

namespace runtime::motion {
namespace {

using Scheduling = MotionFixture;

TEST_F(Scheduling, APurgeSparesSurvivorsTweensAndTimeouts) {
    delayCall(1, note('a'));
    scheduler().tweenTo(node, 1).onComplete(note('b'));
    delayCall(1, note('c')).survivesStopAll();
    tweenTo(node, 2).onComplete(note('d'));
    startTimeout(3, note('e'));
    // The purge drops only the scheduler's own "a" and "b"; the rest then fire at 1, 2 and 3
    // seconds.
    scheduler().purge();
    run(3);
    EXPECT_EQ(calls, "cde");
}

TEST_F(Scheduling, AWidgetsSchedulerRunsOnceAFrameAndStandsWhenRemoved) {
    FrameScheduler own;
    own.tweenTo(node, 1).x(60);
    scheduler().add(&own);
    // If adding it twice made it run twice a frame, the node would reach 60 in the first half
    // second.
    scheduler().add(&own);
    run(0.5);
    scheduler().remove(&own);
    run(0.5);
    EXPECT_NEAR(node->x(), 30, 1e-6);
}

TEST_F(Scheduling, NothingOutlivesItsOwnerOrItsHandle) {
    IntervalTimer timer;
    timer.start(0.5, note('a', node));
    delayCall(0.5, note('b', node));
    startTimeout(0.5, note('c', node));
    delayCall(0.5, note('d')).cancel();
    startTimeout(0.5, note('e')).cancel();
    destroyNode();
    run(1);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(timers.count() + mainScheduler.count(), 0);
}

TEST_F(Scheduling, TimeoutsFireEarliestFirstAndTellHowLongToSleep) {
    startTimeout(3, note('c'));
    startTimeout(2, note('a'));
    startTimeout(2, note('b'));
    EXPECT_EQ(timers.nextDue(), 2);
    frame(5);
    EXPECT_EQ(calls, "abc");
}

TEST_F(Scheduling, AnIntervalTimerMakesUpMissedTicksAndKeepsItsCountOverAPause) {
    IntervalTimer timer;
    timer.start(0.01, 10, note('.'), note('!'));
    // One frame of 0.045 holds four whole ticks of 0.01. The other six, and the "!", wait for
    // resume().
    frame(0.045);
    timer.stop();
    run(1);
    EXPECT_EQ(calls, "....");
    timer.resume();
    run(1);
    EXPECT_EQ(calls, "..........!");
}

TEST_F(Scheduling, ATickMayChangeOrDestroyItsTimer) {
    auto timer = std::make_unique<IntervalTimer>();
    std::vector<double> moments;
    const auto tick = [&] {
        moments.push_back(clock.elapsed());
        // The interval halves at each tick, so the ticks fall at 1, 1.5 and 1.75. The third
        // destroys the timer from inside its own callback, which must not touch it afterwards.
        timer->setInterval(timer->interval() / 2);
        if (timer->currentCount() == 3)
            timer.reset();
    };
    timer->start(1, {this, tick});
    for (int i = 0; i < 12; ++i)
        frame(0.25);
    EXPECT_EQ(moments, (std::vector{1.0, 1.5, 1.75}));
}

} // namespace
} // namespace runtime::motion
