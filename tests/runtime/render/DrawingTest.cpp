/*
 * Small scenes are drawn and read back pixel by pixel, to check blending, texture sampling, clips
 * and masks, perspective, batching and particles. Most expectations are worked out by hand from
 * the scene's numbers, and the perspective test takes them from the stage's own hit testing. Where
 * cost matters, the number of draw calls is compared as well. Two tests read the window itself
 * through OpenGL, whose rows run from the bottom up.
 */
#include "tests/runtime/render/Drawing.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/display/ParticleSystem.hpp"
#include "runtime/display/Sprite3D.hpp"
#include "runtime/render/Device.hpp"

#include <GLES3/gl3.h>

namespace runtime::render {
namespace {

using namespace display;
using core::make;
using std::numbers::pi;

TEST_F(Drawing, BlendModesAreInheritedAndLeaveTheScreenOpaque) {
    stage->setColor(0x804020);
    const auto group = stage->add<Sprite>();
    group->add<Quad>(50, 50, 0x40FF80);
    group->setAlpha(0.5);
    stage->add<Quad>(10, 10, blue);

    // The quad's colour at half alpha is 0x208040 once premultiplied. In red, Normal gives 0x20 +
    // 0x80 / 2 = 0x60, Add gives 0x20 + 0x80 = 0xA0, and Erase leaves only the halved ground,
    // 0x40. The other two probes show that the group's mode reaches neither its sibling nor the
    // stage's colour.
    const std::pair<BlendMode, std::uint32_t> cases[] = {{BlendMode::Normal, 0x60A050}, {BlendMode::None, 0x208040},
                                                         {BlendMode::Add, 0xA0C060},    {BlendMode::Multiply, 0x504018},
                                                         {BlendMode::Screen, 0x90A058}, {BlendMode::Erase, 0x402010}};
    for (const auto& [mode, color] : cases) {
        group->setBlendMode(mode);
        EXPECT_TRUE(shows({{20, 20, color}, {5, 5, blue}, {60, 60, 0x804020}})) << static_cast<int>(mode);
    }
}

TEST_F(Drawing, CornersTintTrimmedMarginsAndSmoothing) {
    const auto gradient = stage->add<Quad>(100, 10, red);
    // Corners 1 and 3 are the right-hand ones, so red fades from left to right and about a quarter
    // of it is left at 75.
    gradient->setVertexAlpha(1, 0);
    gradient->setVertexAlpha(3, 0);
    const auto atlas = row({0xFFFF0000, 0xFFFFFFFF, 0xFF000000});
    // The region is the middle, white pixel, and the frame places it second in a width of 4.
    // Stretched to 40, it covers 10 to 19, with clear margins on both sides.
    addImage(stage, make<Texture>(atlas.get(), core::Rect{1, 0, 1, 1}, core::Rect{-1, 0, 4, 1}), {0, 20, 40, 10})
        ->setColor(green);
    // Each texel is 33 wide. The centre of pixel 66 lies about halfway between the centres of the
    // white and the black texel, hence the grey; without smoothing there is a hard edge at 66.
    addImage(stage, atlas, {0, 40, 99, 10})->setSmoothing(Smoothing::Trilinear);
    addImage(stage, atlas, {0, 60, 99, 10});

    EXPECT_TRUE(shows({{0, 5, red}, {75, 5, 0x3F0000}}));
    EXPECT_TRUE(shows({{9, 25, black}, {10, 25, green}, {19, 25, green}, {20, 25, black}}));
    EXPECT_TRUE(shows({{66, 45, 0x7C7C7C}, {65, 65, white}, {66, 65, black}}));
}

TEST_F(Drawing, APatchedTextureIsClearElsewhereAndMadeWithoutDisturbingTheClip) {
    stage->setColor(white);
    const auto texture = make<Texture>(10, 10);
    core::Bitmap patch(5, 5);
    for (std::size_t channel = 0; channel < patch.pixels.size(); ++channel)
        patch.pixels[channel] = channel % 4 == 0 || channel % 4 == 3 ? 0xFF : 0;
    // The opaque red patch fills only the upper right quarter of the texture; nothing else is ever
    // written to it.
    texture->update(5, 0, std::move(patch));
    const auto clipped = stage->add<Sprite>();
    clipped->setClipRect({0, 0, 30, 100});
    addImage(clipped, texture, {0, 0, 100, 100}); // it is made in the first draw, inside the clip
    EXPECT_TRUE(shows({{10, 10, white}, {29, 60, white}, {30, 10, white}, {60, 10, white}}));

    // The patch is drawn from 50 to 99, outside the first clip. Red there now shows that the
    // upload was not cut by that clip, and white below it that the unwritten part is clear.
    clipped->setClipRect({0, 0, 100, 100});
    EXPECT_TRUE(shows({{10, 10, white}, {60, 10, red}, {60, 60, white}}));
}

TEST_F(Drawing, BordersAndTilesKeepTheirSize) {
    const auto texture = row({0xFFFF0000, 0xFF00FF00, 0xFF0000FF});
    // The outer texels keep their width of one pixel, and the green one between them stretches
    // from 1 to 88.
    addImage(stage, texture, {0, 0, 90, 10})->setScale9Grid({1, 0, 1, 1});
    // A tile is 30 wide, so the third is cut off at 75, in the middle of its green.
    addImage(stage, texture, {0, 20, 75, 10})->setTileGrid({0, 0, 30, 10});
    EXPECT_TRUE(shows({{0, 5, red}, {1, 5, green}, {88, 5, green}, {89, 5, blue}}));
    EXPECT_TRUE(shows({{29, 25, blue}, {30, 25, red}, {74, 25, green}, {75, 25, black}}));
}

TEST_F(Drawing, MasksOfEveryKindNestAndEndWithTheirNode) {
    const auto clipped = stage->add<Sprite>();
    clipped->setClipRect({0, 0, 100, 60});
    const auto turned = clipped->add<Sprite>();
    const auto diamond = stage->add<Quad>(60, 60);
    // The pivot goes to the centre before the node is placed and turned, so the diamond is centred
    // on {50, 50} and reaches about 42 to each side.
    diamond->alignPivot();
    diamond->setPosition(50, 50);
    diamond->setRotation(pi / 4);
    turned->setMask(diamond);
    turned->add<Quad>(100, 100, red);

    // The helper needs a parent, so a temporary sprite stands in and the image is detached again.
    // A mask need not be on the stage.
    const auto leftHalf = addImage(make<Sprite>(), row({0xFF000000, 0x40000000}), {0, 0, 100, 100});
    leftHalf->removeFromParent();
    // The right half has an alpha of 0x40, and the red at {60, 40} shows that so faint a texel
    // masks the green out completely instead of thinning it.
    leftHalf->setTextureMask();
    turned->add<Quad>(100, 100, green)->setMask(leftHalf);
    // Blue on both sides of 50 shows that the mask on the green quad ended with that quad. The
    // white strip, outside the diamond and partly below the clip, shows the same for the other
    // two.
    turned->add<Quad>(100, 20, blue);
    stage->add<Quad>(5, 100, white);

    EXPECT_TRUE(shows({{40, 40, green}, {60, 40, red}, {52, 15, blue}, {48, 15, blue}, {2, 90, white}}));
    // {50, 60} lies inside the diamond but just below the clip, so both must hold at once. It also
    // shows that the diamond itself is not drawn.
    EXPECT_TRUE(shows({{20, 15, black}, {20, 25, black}, {50, 60, black}}));
    diamond->setX(500);
    EXPECT_TRUE(stage->changed());
    EXPECT_TRUE(shows({{40, 40, black}}));
}

TEST_F(Drawing, ATurnedPictureIsDrawnInPerspectiveWhereItIsHit) {
    const auto card = stage->add<Sprite3D>();
    const auto face = addImage(card, row({0xFFFF0000, 0xFF00FF00}), {-30, -30, 60, 60});
    card->setPosition(45, 55);
    card->setRotationY(0.9);
    card->setRotationX(0.3);
    card->setZ(-10);

    const core::Bitmap shot = renderer.capture(*stage);
    int covered = 0, wrong = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const core::Point centre{x + 0.5, y + 0.5};
            const bool hit = stage->hitTest(centre) == face;
            covered += hit;
            // The hit test decides which colour is due: black off the card, and otherwise red or
            // green by the texel, as the image's local x runs from 0 to 2. A few pixels along the
            // edges may differ.
            wrong += (shot.argb(x, y) & white) != (!hit ? black : face->globalToLocal(centre).x < 1 ? red : green);
        }
    }
    // Without this, a card neither drawn nor hit would pass with no wrong pixels.
    EXPECT_GT(covered, 2000);
    EXPECT_LT(wrong, 5);
}

TEST_F(Drawing, TexturesShareACallAndWhatIsOffScreenCostsNone) {
    for (std::uint32_t index = 0; index < 10; ++index) {
        addImage(stage, row({0xFF000000 + index * 20}), {index * 10.0, 0, 10, 5});
        stage->add<Quad>(10, 5, red)->setPosition(index * 10, 5);
        // These images begin at 100, just past the stage's edge. Their textures and their other
        // blend mode must not break up the calls of what is visible.
        addImage(stage, row({0xFFFFFFFF}), {100, 0, 10, 10})->setBlendMode(BlendMode::Add);
    }
    EXPECT_TRUE(shows({{15, 2, 20}, {45, 2, 80}, {75, 2, 140}, {95, 2, 180}, {45, 7, red}, {95, 7, red}}));
    EXPECT_EQ(renderer.drawCalls(), 2);

    // Each column gets 200 quads on the same spot. The one green quad is the last, so seeing it at
    // 99 shows that the order holds across calls and the tail is not lost.
    for (int index = 0; index < 20000; ++index)
        stage->add<Quad>(1, 1, index < 19999 ? red : green)->setPosition(index / 200, 50);
    EXPECT_TRUE(shows({{0, 50, red}, {90, 50, red}, {99, 50, green}})) << "more than one call holds";
}

TEST_F(Drawing, TexturesOfManyKindsInOneCallKeepTheirOwnQuads) {
    struct Kind {
        int width;
        int height;
        Smoothing smoothing;
    };
    // The kinds of slots 2 and 3, and of slots 4 to 7, are out of order, so that the call sorts them.
    const Kind kinds[] = {{1, 1, Smoothing::None}, {3, 3, Smoothing::None},     {3, 3, Smoothing::Bilinear},
                          {1, 1, Smoothing::None}, {3, 1, Smoothing::Bilinear}, {1, 3, Smoothing::None},
                          {3, 3, Smoothing::None}, {2, 2, Smoothing::Bilinear}};
    std::vector<Probe> probes;
    for (int index = 0; index < std::ssize(kinds); ++index) {
        core::Bitmap bitmap(kinds[index].width, kinds[index].height);
        // From the sixth colour on, channels carry into each other. That does no harm, as the
        // probe expects the same number.
        const std::uint32_t color = 0x102030 * (index + 1);
        for (int pixel = 0; pixel < kinds[index].width * kinds[index].height; ++pixel)
            std::copy_n(std::array<std::uint8_t, 4>{std::uint8_t(color >> 16), std::uint8_t(color >> 8),
                                                    std::uint8_t(color), 0xFF}
                            .data(),
                        4, &bitmap.pixels[4 * pixel]);
        addImage(stage, make<Texture>(std::move(bitmap)), {index * 12.0, 0, 10, 10})
            ->setSmoothing(kinds[index].smoothing);
        probes.push_back({index * 12 + 5, 5, color});
    }
    for (const Probe& probe : probes)
        EXPECT_TRUE(shows({probe}));
    // The count belongs to the latest capture, in which all eight textures fitted into one call.
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(Drawing, OnlyWhatShowsChangesTheStage) {
    const auto group = stage->add<Sprite>();
    const auto quad = group->add<Quad>(10, 10);
    // The capture settles the stage first, so changed() afterwards speaks of the action alone.
    const auto changes = [&](auto action) {
        renderer.capture(*stage);
        action();
        return stage->changed();
    };
    EXPECT_TRUE(changes([&] { quad->setX(500); }));
    EXPECT_FALSE(changes([&] { quad->setX(500); }));
    EXPECT_TRUE(changes([&] { quad->setX(0); }));
    EXPECT_TRUE(changes([&] { group->setVisible(false); }));
    // A hidden group's child may change without a redraw; showing the group is what counts as the
    // change.
    EXPECT_FALSE(changes([&] { quad->setColor(red); }));
    EXPECT_TRUE(changes([&] { group->setVisible(true); }));
    EXPECT_TRUE(changes([&] { quad->setColor(green); }));
    EXPECT_TRUE(changes([&] { stage->nativeLayer().add<Quad>(5, 5, blue); }));
    EXPECT_TRUE(shows({{2, 2, blue}, {7, 7, green}}));
}

TEST_F(Drawing, TheWindowShowsTheStageUprightInItsViewport) {
    stage->setColor(blue);
    stage->add<Quad>(100, 100, red)->setClipRect({0, 0, 100, 20});
    const auto mask = make<Quad>(50, 50);
    mask->setPosition(50, 50);
    // The slight turn keeps the mask from being an upright rectangle, unlike the clip above it.
    mask->setRotation(0.01);
    stage->add<Quad>(100, 100, green)->setMask(mask);
    renderer.draw(*stage, {20, 10, 50, 50});

    core::Bitmap fromBottom(100, 100);
    glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, fromBottom.pixels.data());
    // The stage is drawn at half size with its lower left corner at {20, 10}. Its red top strip of
    // 20 therefore fills rows 50 to 59 from the bottom, and {10, 55} lies outside the viewport and
    // stays black.
    for (const auto& [x, y, color] : {Probe{25, 55, red}, {25, 45, blue}, {60, 20, green}, {10, 55, black}})
        EXPECT_EQ(fromBottom.argb(x, y) & white, color) << x << ", " << y;
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

// Readying a call uploads its textures early and draws nothing: neither the window nor the next frame shows it.
TEST_F(Drawing, AReadiedCallLeavesTheWindowAndTheNextFrameAsTheyWere) {
    stage->setColor(blue);
    renderer.draw(*stage, {0, 0, 100, 100});
    const auto window = [] {
        core::Bitmap pixels(100, 100);
        glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
        return pixels.pixels;
    };
    const auto before = window();

    const auto patched = make<Texture>(10, 10);
    core::Bitmap patch(5, 10);
    for (std::size_t channel = 0; channel < patch.pixels.size(); ++channel)
        patch.pixels[channel] = channel % 4 == 1 || channel % 4 == 3 ? 0xFF : 0;
    patched->update(5, 0, std::move(patch));
    const auto whole = row({0xFFFF0000, 0xFFFF0000});
    // One texture appears twice in the call, with another between, and both are bound here for the
    // first time.
    const Binding call[] = {{&patched->storage()}, {&whole->storage(), Smoothing::None}, {&patched->storage()}};
    Renderer::prepare(call);
    EXPECT_EQ(window(), before);
    // The stage was only a bare colour so far, so any call counted here would come from prepare().
    EXPECT_EQ(renderer.drawCalls(), 0);

    addImage(stage, patched, {0, 0, 100, 50});
    addImage(stage, whole, {0, 50, 100, 50});
    // The left half of the patched texture was never written and lets the blue through.
    EXPECT_TRUE(shows({{20, 20, blue}, {80, 20, green}, {50, 80, red}}));
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(Drawing, ParticlesFallOrCircleAndBlendAsConfigured) {
    core::Random random(1);
    stage->setColor(0x404040);
    const auto launch = [&](ParticleConfig config) {
        // With one particle and a constant size, the place and colour can be foretold exactly.
        config.capacity = 1;
        config.startSize = config.endSize = 6;
        const auto system = stage->add<ParticleSystem>(config, row({0xFFFFFFFF}));
        system->emitter = {50, 50};
        system->start(1.01);
        for (int frame = 0; frame < 150; ++frame) // born after a second, and half a second old
            system->advanceTime(0.01);
    };
    // After half a second it has gone 40 * 0.5 = 20 to the right and fallen 240 * 0.25 / 2 = 30,
    // which puts it at {70, 80}, its colour halfway from red to blue.
    launch({.startColor = {1, 0, 0, 1}, .endColor = {0, 0, 1, 1}, .speed = 40, .gravity = {0, 240}});
    // Halfway through its life the radius is 40, between 60 and 20, and the angle has turned by a
    // quarter, which puts it at {50, 10}.
    launch({.emitterType = ParticleConfig::EmitterType::Radial,
            .blend = ParticleSystem::brightening,
            .maxRadius = 60,
            .minRadius = 20,
            .rotatePerSecond = pi});
    EXPECT_TRUE(shows({{70, 80, 0x800080}, {50, 10, 0x808080}, {50, 50, 0x404040}}));
}

} // namespace
} // namespace runtime::render
