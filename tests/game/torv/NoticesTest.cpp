#include "game/Root.hpp"
#include "runtime/display/Quad.hpp"
#include "tests/game/torv/PartnerTest.hpp"

namespace {

struct Screen {
    const char* shape;
    /// Whether the partner's picture behind the winnings notice reaches below its panel, as drawn for the design.
    bool pictureBelowPanel;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.shape;
}

class WinningsNotice : public support::PartnerTest, public testing::WithParamInterface<Screen> {};

/// Below the panel the screen beneath shows dimmed, on every shape taller than the design's; on the design's own shape
/// the picture reaches further down, as it was drawn.
TEST_P(WinningsNotice, ShowsTheScreenBeneathBelowItsPanel) {
    // The partner edition's phone, at the shape's pixels.
    const runtime::host::Device shape = support::shape(GetParam().shape).device();
    options.device.width = shape.width;
    options.device.height = shape.height;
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
                         testing::Values(Screen{"desktop", true}, Screen{"android-phone", false},
                                         Screen{"tall-android", false}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             std::string name(info.param.shape);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
