/*
 * Launches the game on each supported screen shape and divides the measures by the screen's DPI,
 * so that one expected size in inches holds for them all.
 */
#include "game/ScreenFit.hpp"

#include "game/Engine.hpp"
#include "tests/support/GameTest.hpp"

namespace game {
namespace {

using ScreenFitTest = support::GameTest;

TEST_F(ScreenFitTest, TapsAndTheMapMeasureAlikeOnEveryShapeAndOnlyTheIPadHasFourAvatarsAcross) {
    for (const support::Shape& shape : support::shapes) {
        options = shape.on(options);
        prepare();
        game().launch();
        const double inch = Engine::inst->screenDPI;
        // 30.0 / 160 is 0.1875 inch, so a screen of 320 DPI must give 60.
        EXPECT_DOUBLE_EQ(ScreenFit::smallestHit() / inch, 30.0 / 160) << shape.name;
        EXPECT_DOUBLE_EQ(ScreenFit::mapWidth() / inch, 20) << shape.name;
        EXPECT_EQ(ScreenFit::avatarColumns(), shape.name == "ipad" ? 4 : 3) << shape.name;
    }
}

} // namespace
} // namespace game
