/*
 * Starts the game on four named devices and compares the onIOS flag of a newly made screen with a
 * table, in which the desktop counts as iOS.
 */
#include "game/ScreenBase.hpp"

#include "tests/support/GameTest.hpp"

namespace game {
namespace {

// Republishes the inherited member as public, so that the test can read it.
struct ProbeScreen : ScreenBase {
    using ScreenBase::onIOS;
};

using ScreenBaseTest = support::GameTest;

TEST_F(ScreenBaseTest, CountsTheDesktopAsIOS) {
    for (const auto& [device, onIOS] :
         {std::pair{"desktop", true}, {"iphone", true}, {"ipad", true}, {"android-phone", false}}) {
        useDevice(device);
        start();
        EXPECT_EQ(make<ProbeScreen>()->onIOS, onIOS) << device;
    }
}

} // namespace
} // namespace game
