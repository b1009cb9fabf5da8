#pragma once

#include "runtime/core/Clock.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/motion/Tweener.hpp"

#include <gtest/gtest.h>

namespace runtime::motion {

/// The three things that run on the clock, a node to move, and a record of the callbacks that have run.
class MotionFixture : public testing::Test, public core::Owner {
protected:
    ~MotionFixture() override { destroyNode(); }

    void frame(double seconds) {
        clock.advance(seconds);
        timers.fireDue();
        tweener.advanceFrame(seconds);
        mainScheduler.advanceTime(seconds);
    }

    void run(double seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i)
            frame(1 / 60.0);
    }

    void destroyNode() {
        node = nullptr;
        core::Object::collect();
    }

    /// A callback that appends the letter to `calls`.
    core::Callback<> note(char letter, const core::Owner* owner = nullptr) {
        return {owner ? owner : this, [this, letter] { calls += letter; }};
    }

    core::Diagnostics diagnostics;
    core::Clock clock;
    Timers timers;
    Tweener tweener;
    MainScheduler mainScheduler;
    core::Ref<display::Sprite> node = core::make<display::Sprite>();
    std::string calls;
};

} // namespace runtime::motion
