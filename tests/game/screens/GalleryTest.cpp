/*
 * Drives the gallery and the wallpaper page with taps, swipes and tilts, and reads the result from
 * the displayed nodes, the stored values and the log. The fixture first rewrites the art set, so
 * the scenes look alike and are told apart by their texture names. Gallery tests mostly go through
 * open, then step and expectPicture. Wallpaper tests name a wallpaper set in the manifest and
 * store coins before they start. The waits let pages and pictures come to rest before they are
 * checked.
 */
#include "game/Root.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/display/DisplacementMapFilter.hpp"
#include "runtime/input/Accelerometer.hpp"
#include "tests/support/BadDisk.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/core.h>

namespace game::screens {
namespace {

class Gallery : public support::GameTest {
protected:
    static constexpr int sceneCount = 6;

    /// Gives the art set that many scenes, all with the first one's picture. The second has no depth map.
    void SetUp() override {
        const std::filesystem::path set = "includes/games_bundles/mossvale";
        const std::string picture = readFile(appFile(set / "backgrounds/bg0.jpg"));
        std::string scenes;
        std::string thumbnails;
        // Picture, scene entry and thumbnail must carry the same number: for 3 these are bg3.jpg,
        // scene 3 and the thumbnail bg3.
        for (int i = 0; i < sceneCount; ++i) {
            replaceFile(set / fmt::format("backgrounds/bg{}.jpg", i), picture);
            scenes += fmt::format("<scene name='{}'/>", i);
            thumbnails += fmt::format("<SubTexture name='bg{}' x='0' y='0' width='60' height='80'/>", i);
        }
        replaceFile(set / "data/sceneData.xml", "<scenes>" + scenes + "</scenes>");
        replaceFile(set / "data/thumbnails.xml", "<TextureAtlas>" + thumbnails + "</TextureAtlas>");
        // Map numbers start at 0 like the pictures, so this one belongs to bg1.
        removeFile(set / "displace_maps/1map.jpg");
    }

    // The hint is marked as seen before the start, or it would lie over the pictures.
    void open() {
        store("galleryHintSeen", true);
        start();
        game().page("gallery");
        game().wait(1.5);
    }

    // Takes a share of the screen's width. A positive one drags to the right and brings the
    // previous picture, a negative one the next.
    void swipe(double across) {
        const Point centre{game().width() / 2, game().height() / 2};
        game().drag(centre, centre + Point{across * game().width(), 0}, 0.1);
    }

    void step(double across) {
        swipe(across);
        game().wait(2);
    }

    /// Checks that this scene alone shows, covers the screen and is the one counted.
    void expectPicture(int index) {
        auto pictures = game().findAll({.within = "Gallery3D"});
        std::erase_if(pictures, [](const auto& node) { return !node.texture || !node.texture->starts_with("bg"); });
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].texture, "bg" + std::to_string(index));
        EXPECT_NEAR(pictures[0].bounds.centre().x, game().width() / 2, 1);
        EXPECT_GE(pictures[0].bounds.height, game().height() - 1);
        // The counter starts at 1, so index 5 must read "6/" and then the total, which is not
        // checked.
        EXPECT_THAT(*game().find({.text = "/"}).value().text, testing::StartsWith(std::to_string(index + 1) + "/"));
    }

    // The filter sits on the picture's parent. The result is null when there is no filter or one
    // of another type, which the tilt test reads as a picture that is not displaced.
    DisplacementMapFilter* displacementOf(const std::string& picture) {
        return dynamic_cast<DisplacementMapFilter*>(game().find({.texture = picture}).value().node->parent()->filter());
    }

    void tapWallpaper(int id) { game().tapOn({.texture = "bg" + std::to_string(id), .within = "WallpaperButton"}); }
};

TEST_F(Gallery, TheHintShowsOnlyOnTheFirstVisit) {
    start();
    game().page("gallery");
    game().tapOn({.text = "Continue"});
    game().wait(1);
    EXPECT_FALSE(game().shows({.text = "Tilt your device"}));
    // The test itself stores nothing, so only what the first run remembered can keep the hint
    // away.
    start();
    game().page("gallery");
    EXPECT_FALSE(game().shows({.text = "Tilt your device"}));
}

TEST_F(Gallery, WrapsAroundAndHurriedSwipesTakeOneStep) {
    open();
    step(0.3);
    expectPicture(sceneCount - 1);
    step(-0.3);
    expectPicture(0);
    const std::size_t withOnePicture = game().stats().textureBytes;

    // The eight swipes count as one step, from 0 to 1, and the next makes 2. If all nine counted,
    // six scenes would wrap round to 3.
    for (int i = 0; i < 8; ++i)
        swipe(-0.3);
    game().wait(0.4);
    step(-0.3); // while the second picture is still sliding in
    expectPicture(2);
    // Memory is no higher than with one picture at rest, so those that slid out have been
    // released.
    EXPECT_LE(game().stats().textureBytes, withOnePicture);
}

TEST_F(Gallery, TiltDisplacesOnlyPicturesWithAMapAndEndsWithThePage) {
    useDevice("iphone");
    open();
    const auto expectScales = [&](double tiltX, double tiltY, Point scales) {
        game().tilt(tiltX, tiltY);
        game().wait(2);
        ASSERT_TRUE(displacementOf("bg0"));
        EXPECT_NEAR(displacementOf("bg0")->scaleX(), scales.x, 0.01);
        EXPECT_NEAR(displacementOf("bg0")->scaleY(), scales.y, 0.01);
    };
    expectScales(0.1, -0.5, {25, -60});

    // On its return, the way that the device is held counts as level.
    game().suspend();
    // An interval of 0 means that no readings are asked for while the game is suspended, nor later
    // once the page is left.
    EXPECT_EQ(Accelerometer::current().requestedInterval(), 0);
    game().resume();
    game().wait(1);
    // Level is now (0.1, -0.5), so this tilt counts as 0.04 and 0.08. At the first check's rate
    // for x, 25 for 0.1, that makes 10 and 20. Against the old level, x would give 35.
    expectScales(0.14, -0.42, {10, 20});

    step(-0.3);
    EXPECT_FALSE(displacementOf("bg1"));
    game().page("levels");
    EXPECT_EQ(Accelerometer::current().requestedInterval(), 0);
}

TEST_F(Gallery, WallpapersAreUnlockedOnceForGoodAndAreAllThatItShows) {
    useDevice("android-phone");
    options.manifest = "wallpaperSet,abc";
    store("numTokens", 120);
    store("galleryHintSeen", true);
    start();
    game().tapOn({.text = "Wallpapers"});
    tapWallpaper(1);
    EXPECT_TRUE(logged("UnlockedWallpaper_Free"));

    tapWallpaper(5);
    game().tapOn({.text = "Buy"});
    game().back();
    game().wait(0.8);
    tapWallpaper(5); // before the coins have landed
    EXPECT_EQ(game().screen(), "Gallery3D");

    start();
    // One wallpaper was free and the other cost 50 of the 120 coins. After the restart, the
    // balance and the unlocked wallpapers can only come from storage.
    EXPECT_EQ(Root::numTokens(), 70);
    game().page("wallpapers");
    tapWallpaper(5);
    game().wait(1.5);
    expectPicture(5);
    // Only 1 and 5 are unlocked, so the step after 5 wraps to 1 and the step back returns to 5.
    step(-0.3);
    expectPicture(1);
    step(0.3);
    expectPicture(5);
    game().tapOn({.className = "IconButton", .within = "GalleryBar"});
    EXPECT_EQ(game().screen(), "Wallpapers");
}

TEST_F(Gallery, AWallpaperThatCannotBeStoredCostsNothingAndSaysSo) {
    useDevice("android-phone");
    options.manifest = "wallpaperSet,abc";
    store("numTokens", 120);
    start();
    game().page("wallpapers");
    const auto expectRefusal = [this](const char* tail) {
        ASSERT_TRUE(game().waitFor({.text = "could not be unlocked", .within = "Alert"}));
        EXPECT_THAT(*game().find({.text = "could not be unlocked"}).value().text, testing::EndsWith(tail));
        game().tapOn({.text = "Close", .within = "Alert"});
        // Waits until the alert is gone, so that the next tap reaches the page and the next search
        // cannot find the old alert.
        ASSERT_TRUE(game().waitUntil([this] { return !game().shows({.className = "Alert"}); }));
    };
    {
        // Keeps the shared folder read-only until the block ends, so neither the free unlock nor
        // the paid one can be written.
        const support::ReadOnlyFolder shared(options.home / "shared");
        tapWallpaper(1);
        expectRefusal("try again later.");
        tapWallpaper(5);
        game().tapOn({.text = "Buy"});
        expectRefusal("No coins were taken.");
        // Leaves time for a late charge before the balance is read.
        game().wait(4);
        EXPECT_EQ(Root::numTokens(), 120);
        EXPECT_FALSE(game().shows({.className = "TokensGenericUnlock"}));
        EXPECT_FALSE(logged("UnlockedWallpaper_"));
    }

    start();
    EXPECT_EQ(game().store()["numTokens"], 120);
    game().page("wallpapers");
    tapWallpaper(5);
    game().tapOn({.text = "Buy"});
    game().wait(4);
    EXPECT_EQ(Root::numTokens(), 70);
    tapWallpaper(5);
    EXPECT_EQ(game().screen(), "Gallery3D");
}

} // namespace
} // namespace game::screens
