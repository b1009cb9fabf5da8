/*
 * Covers the command line options and the harness that runs an application on a clock of its own.
 * Nothing waits in real time: wait and skip move that clock, and the tests compare how timers, the
 * scheduler and the date follow it.
 */
#include "runtime/core/Clock.hpp"
#include "runtime/core/Errors.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "runtime/motion/Timers.hpp"
#include "tests/support/RuntimeTest.hpp"

namespace runtime::host {
namespace {

using HostTest = support::RuntimeTest;

TEST(Options, TakeASizeForWhicheverDeviceIsNamedAndRefuseWhatMakesNoSense) {
    // The size is given before the device and still holds, while the density comes from the
    // device. A setting is split at its first equals sign, so its value may contain more.
    const Options options = Options::parse({"--size", "1080x2400", "--device", "android-phone", "--set", "url=a=b"});
    EXPECT_EQ(options.device.height, 2400);
    EXPECT_EQ(options.device.dpi, 420);
    EXPECT_EQ(options.settings.at("url"), "a=b");

    const std::vector<std::string> bad[] = {{"--colour"},        {"--home"},           {"--device", "toaster"},
                                            {"--size", "480"},   {"--size", "0x800"},  {"--size", "480x800x2"},
                                            {"--set", "=value"}, {"--seed", "banana"}, {"--seed", "-1"}};
    for (const auto& words : bad)
        EXPECT_THROW(Options::parse(words), core::FatalError) << words.back();
}

TEST_F(HostTest, RefusesASecondCopyOnItsHomeAndAMissingApplicationFolder) {
    // The fixture's own harness already holds this home. The next one has a home to itself, so
    // only the absent folder can make it fail.
    EXPECT_THROW(Harness{makeOptions()}, core::FatalError);
    EXPECT_THROW((Harness{{.home = folder / "other", .appDir = folder / "absent"}}), core::FatalError);
    // The failed attempts leave the settings of the running harness in place.
    EXPECT_EQ(core::Settings::current().get("shipped"), "yes");
    EXPECT_EQ(core::Settings::current().get("overridden"), "yes");
}

TEST_F(HostTest, WhileSuspendedTimersRunAndTheSchedulerStands) {
    core::Lifecycle::current().startFrameLoop();
    std::string calls;
    motion::startTimeout(1, {this, [&] { calls += "timer "; }});
    motion::delayCall(1, {this, [&] { calls += "scheduler"; }});

    harness.suspend();
    // The timer falls due at 1 second and fires while suspended, but the scheduler gains nothing
    // from these 2 seconds.
    harness.wait(2);
    harness.resume();
    // The hour moves the date but not the scheduler, which counts only 0.9 and then 1.1 seconds
    // after the resume.
    harness.skip(3600);
    harness.wait(0.9);
    EXPECT_EQ(calls, "timer ");
    harness.wait(0.2);
    EXPECT_EQ(calls, "timer scheduler");
    // In milliseconds, 2 + 3600 + 0.9 + 0.2 seconds.
    EXPECT_NEAR(core::Clock::current().date() - Harness::startDate, 3'603'100, 2);
}

TEST_F(HostTest, AnErrorInACallbackIsCountedAndOnlyFramesThatDifferAreChanged) {
    const auto quad = display::Stage::current().add<display::Quad>(10, 10);
    harness.frame();
    motion::startTimeout(0.5, {this, [] { throw std::runtime_error("broken"); }});
    // Due at the same moment as the timer that throws, and must still run. The stage keeps the
    // quad alive for the plain pointer.
    motion::startTimeout(0.5, {this, [quad = quad.get()] { quad->setX(5); }});
    harness.wait(1);

    EXPECT_EQ(harness.stats().uncaughtErrors, 1);
    // One change is the frame that first shows the quad, the other the frame in which it moves;
    // the idle frames between and after do not count.
    EXPECT_EQ(harness.stats().framesChanged, 2);
    EXPECT_EQ(harness.tree().at(0).bounds.x, 5);
}

} // namespace
} // namespace runtime::host
