#include "game/Root.hpp"
#include "runtime/display/Quad.hpp"
#include "tests/game/torv/PartnerTest.hpp"

namespace {

struct Shape {
    int width;
    int height;
    /// Whether the partner's picture behind the winnings notice reaches below its panel, as drawn for the design.
    bool pictureBelowPanel;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
}

class WinningsNotice : public support::PartnerTest, public testing::WithParamInterface<Shape> {};

/// Below the panel the screen beneath shows dimmed, on every shape taller than the design's; on the design's own shape
/// the picture reaches further down, as it was drawn.
TEST_P(WinningsNotice, ShowsTheScreenBeneathBelowItsPanel) {
    options.device.width = GetParam().width;
    options.device.height = GetParam().height;
    startLoggedIn();
    game::Root::inst->currentScreen->add<runtime::display::Quad>(game().width(), game().height(), 0xFFFFFF);
    session().loadSpendWinnings();
    game().wait(2);

    double panelBottom = 0;
    for (const auto& border : game().findAll({.texture = "panel-border", .within = "SpendWinnings"}))
        panelBottom = std::max(panelBottom, border.bounds.bottom());
    ASSERT_GT(panelBottom, 0);
    ASSERT_LT(panelBottom + 60, game().height());
    const std::uint32_t below = game().capture().argb(2, static_cast<int>(panelBottom) + 40);
    const int red = (below >> 16) & 0xFF;
    const int blue = below & 0xFF;
    EXPECT_EQ(blue > red + 10, GetParam().pictureBelowPanel) << std::hex << below;
}

INSTANTIATE_TEST_SUITE_P(Shapes, WinningsNotice,
                         testing::Values(Shape{480, 800, true}, Shape{1080, 1920, false}, Shape{1080, 2400, false}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
