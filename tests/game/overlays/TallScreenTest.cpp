#include "tests/support/GameTest.hpp"

#include <fmt/format.h>

namespace game {
namespace {

using runtime::core::Rect;

struct Shape {
    const char* device;
    int width;
    int height;
    /// Taller than 16:9 for its width.
    bool tall;
};

const Shape shapes[] = {
    {"desktop", 480, 800, false},        {"android-phone", 1080, 1920, false}, {"ipad", 1536, 2048, false},
    {"android-phone", 1080, 2400, true}, {"iphone", 1170, 2532, true},
};

class TallScreenTest : public support::GameTest {
protected:
    void show(const Shape& shape, const std::string& page) {
        useDevice(shape.device);
        options.device.width = shape.width;
        options.device.height = shape.height;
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
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        show(shape, "coinsInfo");
        const Rect drawn = panel();
        const double above = drawn.y;
        const double below = shape.height - drawn.bottom();
        if (shape.tall) {
            EXPECT_NEAR(above, below, 2);
        } else {
            // Where the layout puts it: three tenths down, less the gap above the border.
            EXPECT_NEAR(above, 0.3 * shape.height, 0.02 * shape.height);
        }
    }
}

TEST_F(TallScreenTest, TheLevelResultLeavesNoWideBandOfItsGroundOnATallScreen) {
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        show(shape, "gameOver");
        const Rect drawn = panel();
        const Rect title = game().find({.text = "Level Complete!"}).value().bounds;
        EXPECT_GE(title.y, drawn.y);
        if (shape.tall) {
            EXPECT_LE(drawn.y, 0.1 * shape.height);
            EXPECT_GE(drawn.bottom(), 0.9 * shape.height);
            // The content keeps to the middle of the panel rather than hanging from its top.
            EXPECT_GT(title.y - drawn.y, 0.2 * shape.height);
        } else {
            EXPECT_LT(title.y - drawn.y, 0.2 * shape.height);
        }
    }
}

} // namespace
} // namespace game
