/*
 * Checks drawn text by the amount of colour on the stage instead of by single pixels, which would
 * depend on the exact letter shapes. ink() captures the stage afresh and sums one channel, so a
 * test gives each thing it wants to tell apart a pure colour and reads that channel. The fixture
 * keeps the installed fonts in place while the fields are laid out and drawn.
 */
#include "runtime/text/TextField.hpp"
#include "tests/runtime/render/Drawing.hpp"
#include "tests/runtime/text/InstalledFonts.hpp"

namespace runtime::render {
namespace {

using namespace text;

struct TextDrawing : Drawing {
    /// The sum of one channel, in whole pixels, and how many pixels have it only in part.
    std::pair<double, int> ink(int channel = 0) {
        const core::Bitmap shot = renderer.capture(*stage);
        std::pair<double, int> sums;
        // Pixels are four bytes with red first, so starting at the channel and stepping by four
        // meets that channel once per pixel.
        for (std::size_t index = channel; index < shot.pixels.size(); index += 4) {
            sums.first += shot.pixels[index] / 255.0;
            sums.second += shot.pixels[index] > 25 && shot.pixels[index] < 230;
        }
        return sums;
    }

    InstalledFonts fonts;
};

TEST_F(TextDrawing, IsAsHeavyAndAsSharpAtAnyZoom) {
    const auto field = stage->add<TextField>(100, 100, "Hg", TextFormat{"Lato", 48, white});
    field->setPosition(0.4, 0.4);
    const auto [weight, softPixels] = ink();
    EXPECT_GT(weight, 300);

    for (const double zoom : {0.2, 1.5, 8.0}) {
        stage->removeChildren();
        // Box and font shrink by the factor that the scale restores: at zoom 0.2 the font is 240
        // and still appears 48 high. Weight and number of soft edge pixels should therefore stay
        // close to the unscaled field's.
        stage->add<TextField>(100 / zoom, 100 / zoom, "Hg", TextFormat{"Lato", 48 / zoom, white})->setScale(zoom);
        EXPECT_NEAR(ink().first, weight, weight * 0.03) << zoom;
        EXPECT_LT(ink().second, softPixels * 1.5) << zoom;
    }
}

TEST_F(TextDrawing, GlowsBehindItsLettersAndSharesACallWithPictures) {
    const auto field = stage->add<TextField>(100, 60, "Hg", TextFormat{"Lato", 40, red});
    const double letters = ink().first;
    field->setGlow(Glow{green, 1, 6, 10});
    addImage(stage, row({0xFF0000FF}), {0, 90, 10, 10});
    stage->add<TextField>(100, 30, "more", TextFormat{"Lobster Two", 20, blue})->setY(70);

    // A glow drawn over the letters would take away some of their red.
    EXPECT_NEAR(ink(0).first, letters, 1);
    EXPECT_GT(ink(1).first, letters);
    // The picture alone gives 10 * 10 = 100 pixels of blue, so more than 150 needs the blue text
    // as well.
    EXPECT_GT(ink(2).first, 150);
    EXPECT_EQ(renderer.drawCalls(), 1);

    field->setText("");
    EXPECT_EQ(ink().first, 0);
}

TEST_F(TextDrawing, KeepsItsLettersWhenTheAtlasStartsAfresh) {
    stage->add<TextField>(100, 50, "Kept", TextFormat{"Lato", 30, red});
    const double before = ink().first;
    const auto growing = stage->add<TextField>(100, 50, "WM@&QO");
    growing->setWordWrap(false);
    // Each size asks for six new large glyphs, which fills the atlas again and again while the
    // small text stays on the stage.
    for (int size = 300; size < 330; ++size) {
        growing->setFormat({"Lato", 1.0 * size, green});
        renderer.capture(*stage);
        core::Object::collect();
    }
    growing->removeFromParent();
    EXPECT_EQ(ink().first, before);
}

} // namespace
} // namespace runtime::render
