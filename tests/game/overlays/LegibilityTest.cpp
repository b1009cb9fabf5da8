#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/overlays/Alert.hpp"
#include "game/ui/panel/GuessItem.hpp"
#include "game/utils/Contrast.hpp"
#include "runtime/display/Quad.hpp"
#include "tests/support/GameTest.hpp"

namespace game {
namespace {

using utils::Contrast::ratio;

class Legibility : public support::GameTest {
protected:
    Legibility() {
        start();
        game().page("blank");
        page = Root::inst->currentScreen;
    }

    /// The colours down the left edge of an alert's panel, which holds no text, over a screen of one colour.
    std::vector<std::uint32_t> panelEdgeOver(Color beneath) {
        const auto ground = page->add<Quad>(game().width(), game().height(), beneath);
        const auto alert = page->add<overlays::Alert>("Nothing shows through me");
        game().wait(2);
        const Rect text = game().find({.text = "Nothing shows"})->bounds;
        const Rect button = game().find({.text = "Close"})->bounds;
        const runtime::core::Bitmap picture = game().capture();
        std::vector<std::uint32_t> edge;
        for (int y = static_cast<int>(text.y); y < static_cast<int>(button.bottom()); ++y)
            edge.push_back(picture.argb(2, y));
        page->removeChild(alert, true);
        page->removeChild(ground, true);
        return edge;
    }

    Sprite* page;
};

TEST_F(Legibility, NothingBeneathAPanelShowsThroughIt) {
    const std::vector<std::uint32_t> overBlack = panelEdgeOver(0x000000);
    ASSERT_FALSE(overBlack.empty());
    EXPECT_EQ(panelEdgeOver(0xFFFFFF), overBlack);
}

TEST_F(Legibility, ATileNameReadsInEveryTheme) {
    Config& config = *Config::inst;
    // The shipped themes, the default one, and two pale ones whose dark shade is still light.
    for (const Color theme : {0x80064Fu, 0x1F4E79u, 0x1F6B24u, 0x9CC1CFu, 0xF2E6A0u, 0xFFFFFFu}) {
        SCOPED_TRACE(theme);
        config.theme_color = theme;
        config.theme_color_dark = Config::getDarkenedColor(theme, 25);
        config.theme_color_lightest = Config::getBrighterColor(theme, 85);
        const ui::panel::GuessItem::Colours tile = ui::panel::GuessItem::colours();
        EXPECT_GE(ratio(tile.ink, tile.ground), ui::panel::GuessItem::inkContrast);
        // A silhouette is drawn in black.
        EXPECT_GE(ratio(0x000000, tile.ground), ui::panel::GuessItem::inkContrast);
    }
}

} // namespace
} // namespace game
