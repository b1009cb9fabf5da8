#include "tests/support/GameTest.hpp"

namespace game {
namespace {

using runtime::core::Rect;

struct Screen {
    const char* shape;
    /// Taller than 16:9 for its width.
    bool tall;
};

const Screen screens[] = {
    {"desktop", false}, {"android-phone", false}, {"ipad", false}, {"tall-android", true}, {"tall-iphone", true},
};

class TallScreenTest : public support::GameTest {
protected:
    void show(const Screen& screen, const std::string& page) {
        useDevice(screen.shape);
        start();
        game().page(page);
        game().wait(3);
    }

    /// From the top of a panel's upper border to the foot of its lower one.
    Rect panel() {
        Rect span;
        for (const auto& node : game().findAll({.className = "Image"}))
            if (node.texture == "panel-border")
                span = span.empty() ? node.bounds : span.united(node.bounds);
        EXPECT_FALSE(span.empty());
        return span;
    }
};

TEST_F(TallScreenTest, ADialogOverADimmedScreenMovesTowardsTheMiddleOfATallOne) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.shape);
        show(screen, "coinsInfo");
        const double height = options.device.height;
        const Rect drawn = panel();
        const double above = drawn.y;
        const double below = height - drawn.bottom();
        if (screen.tall) {
            EXPECT_NEAR(above, below, 2);
        } else {
            // Where the layout puts it: three tenths down, less the gap above the border.
            EXPECT_NEAR(above, 0.3 * height, 0.02 * height);
        }
    }
}

TEST_F(TallScreenTest, TheLevelResultLeavesNoWideBandOfItsGroundOnATallScreen) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.shape);
        show(screen, "gameOver");
        const double height = options.device.height;
        const Rect drawn = panel();
        const Rect title = game().find({.text = "Level Complete!"}).value().bounds;
        EXPECT_GE(title.y, drawn.y);
        if (screen.tall) {
            EXPECT_LE(drawn.y, 0.1 * height);
            EXPECT_GE(drawn.bottom(), 0.9 * height);
            // The content keeps to the middle of the panel rather than hanging from its top.
            EXPECT_GT(title.y - drawn.y, 0.2 * height);
        } else {
            EXPECT_LT(title.y - drawn.y, 0.2 * height);
        }
    }
}

} // namespace
} // namespace game
