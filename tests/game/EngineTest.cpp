/*
 * Checks the engine's life cycle: measuring the device, choosing a startup picture, loading to the
 * main menu, suspending and resuming, and surviving errors. Device options and replaced files take
 * effect at the next launch, so each test prepares them first and then drives frames and simulated
 * time. The engine also runs as a child of host sprites that play the part of authoring tools,
 * where sound, dialogs and screen size follow other rules. Engine state is reached through static
 * members, which a new start sets afresh.
 */
#include "game/Engine.hpp"

#include "game/EngineHost.hpp"
#include "game/Root.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/ui/BackgroundImage.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/executeAfterFrames.hpp"
#include "runtime/assets/Pictures.hpp"
#include "runtime/core/Errors.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/TestPlayer.hpp"

namespace game {

struct ToolHost : Sprite, EngineHost {
    // The engine is a child from construction on, so it finds its host as soon as the host joins
    // the stage.
    ToolHost() { add<Engine>(); }
    void onConfigReady() override { ++configurationsRead; }

    int configurationsRead = 0;
};

// These hosts add nothing to their base; their type is all that the engine can tell them apart by.
struct VellConfigurator : ToolHost {};
struct VellTester : ToolHost {};

} // namespace game

/// In no namespace, it is not taken for the tool.
struct VellTester : game::ToolHost {};

namespace game {
namespace {

class EngineTest : public support::GameTest {
protected:
    template <class Host>
    Ref<Host> startInside() {
        // The environment must be ready before the host is added, since adding it brings the
        // engine with it. No ordinary launch takes place, so the engine under the host is the one
        // that runs.
        prepare();
        const auto host = Stage::current().nativeLayer().add<Host>();
        EXPECT_TRUE(game().waitForScreen("MainMenu"));
        game().wait(2);
        return host;
    }

    /// Puts a picture of that width in a file's place, by which the test knows it again.
    void markPicture(const std::string& file, int width) {
        // The height is always 16; the width alone identifies the picture.
        replaceFile(file, runtime::assets::encodePng(Bitmap(width, 16)));
    }

    static double startupPictureWidth() { return ui::BackgroundImage::_BITMAP_DATA->width(); }

    const std::string artSet = "includes/games_bundles/mossvale/";
};

TEST_F(EngineTest, MeasuresEachDeviceAndChoosesItsPicture) {
    markPicture(artSet + "startup.jpg", 11);
    markPicture(artSet + "startupHD.jpg", 12);
    markPicture("Default-568h@2x.png", 13);
    markPicture("Default-Portrait@2x.png", 14);
    markPicture("Default@2x.png", 15);
    // The last column is the width of the marked picture expected. The phone 320 wide gets the
    // small startup file, the larger ones the HD file, and an Apple device its launch picture if
    // one fits its size exactly.
    const struct {
        const char* device;
        int width, height;
        const char* platform;
        int picture;
    } cases[] = {
        {"desktop", 480, 800, "windows", 12},
        {"android-phone", 1080, 1920, "android", 12},
        {"android-phone", 320, 480, "android", 11},
        {"android-tablet", 1200, 1920, "android", 12},
        {"iphone", 640, 1136, "ios", 13},
        {"iphone", 640, 960, "ios", 15},
        {"iphone", 750, 1334, "ios", 12}, // there is no launch picture of that size
        {"ipad", 1536, 2048, "ios", 14},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.device << ' ' << expected.width << 'x' << expected.height);
        useDevice(expected.device);
        options.device.width = expected.width;
        options.device.height = expected.height;
        launch();
        // The picture is checked while the game is still loading. Without the progress bar the
        // values below could belong to the previous launch, so the test stops there.
        ASSERT_TRUE(game().waitFor({.className = "ProgressBar"}));
        EXPECT_EQ(Engine::inst->platform, expected.platform);
        // Scale is measured against a width of 480: a tablet 1200 wide gives 2.5.
        EXPECT_EQ(Engine::SCALE, expected.width / 480.0);
        EXPECT_EQ(Engine::inst->hei, expected.height);
        EXPECT_EQ(startupPictureWidth(), expected.picture);
    }
}

TEST_F(EngineTest, StartsOnAPlainGroundWithoutAUsablePicture) {
    for (const bool damaged : {true, false}) {
        // The damaged file comes first and is then removed, so a picture that cannot be decoded
        // and one that is absent are both tried.
        damaged ? replaceFile(artSet + "startupHD.jpg", "no picture") : removeFile(artSet + "startupHD.jpg");
        start();
        EXPECT_EQ(game().screen(), "MainMenu");
        // The point is the last pixel of a 480 by 800 screen, so the ground must reach the far
        // corner.
        EXPECT_TRUE(game().find({.texture = "startup"})->bounds.contains({479, 799}));
    }
}

TEST_F(EngineTest, RefusesToStartWithoutItsConfiguration) {
    removeFile("includes/ui/config.xml");
    EXPECT_THAT([&] { start(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("config.xml")));
}

TEST_F(EngineTest, FallsBackToTheShippedArtSetWhenTheSelectedOneIsGone) {
    using bundles::BundlesManager;
    start();
    vo::BundleVO& other = BundlesManager::inst->bundles[1];
    // Marks the set as unpacked although its files were never put in place, so the next start
    // finds the selection gone.
    other.status = vo::BundleVO::UNPACKED;
    other.playerMapLevel = 7;
    BundlesManager::inst->selectBundle(&other);

    start();
    EXPECT_EQ(game().screen(), "MainMenu");
    EXPECT_EQ(Engine::inst->gameFolder.filename(), "mossvale");
    // The shipped set resumes at its own level 0, while the level 7 reached in the other set is
    // kept for when it is downloaded again.
    EXPECT_EQ(Root::inst->playerMapLevel, 0);
    EXPECT_EQ(BundlesManager::inst->bundles[1].status, vo::BundleVO::NOT_DOWNLOADED);
    EXPECT_EQ(BundlesManager::inst->bundles[1].playerMapLevel, 7);
}

TEST_F(EngineTest, WarnsOfADescriptorWithoutDepthAndStencil) {
    // Leaves only an id and a name. The missing entry must lead to a warning on the screen, not
    // stop the game.
    replaceFile("application.xml", "<application><id>com.example.game</id><name>Game</name></application>");
    start();
    EXPECT_EQ(game().screen(), "MainMenu");
    EXPECT_TRUE(game().shows({.text = "Depth and stencil tag"}));
}

TEST_F(EngineTest, SuspendingStopsTheFramesAndTheMusic) {
    start();
    game().wait(1);
    const auto& music = ui::SoundManager::inst->menuMusic;
    EXPECT_DOUBLE_EQ(music->volume(), 0.4);
    Owner owner;
    bool called = false;
    delayCall(0.5, {&owner, [&] { called = true; }});

    game().suspend();
    // Ten times the delay of the pending call, so a clock that ran on during the suspension would
    // be noticed.
    game().wait(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(music->volume(), 0);

    game().resume();
    // Gives the call time to run out its delay and the music time to return to its full volume.
    game().wait(2.1);
    EXPECT_TRUE(called);
    EXPECT_DOUBLE_EQ(music->volume(), 0.4);

    // Resuming must not bring back music that the player has switched off.
    Root::inst->toggleMusic(false);
    game().suspend();
    game().resume();
    game().wait(1);
    EXPECT_EQ(music->volume(), 0);
}

TEST_F(EngineTest, StartsAfterBeingSuspendedWhileLoading) {
    launch();
    game().suspend();
    game().wait(2);
    // An empty name means that no screen has opened yet, so loading stood still while suspended.
    EXPECT_EQ(game().screen(), "");
    game().resume();
    EXPECT_TRUE(game().waitForScreen("MainMenu"));
}

TEST_F(EngineTest, TellsTheScreenOnceOfALostConnection) {
    start();
    game().page("credits");
    EXPECT_TRUE(Engine::ONLINE);
    game().setOnline(false);
    game().wait(2);
    EXPECT_FALSE(Engine::ONLINE);
    // The spelling is that of the log line and has to match it. Two seconds span many frames, and
    // the message may still appear only once.
    EXPECT_THAT(logLines(), testing::Contains("DISCONNECCTEEED EVENT OCCURED!").Times(1));
}

TEST_F(EngineTest, LogsAnUncaughtErrorAndGoesOn) {
    // The error below is thrown on purpose and reaches the engine uncaught.
    allowUncaughtErrors = true;
    start();
    int calls = 0;
    executeAfterFrames({Root::inst, [] { throw std::runtime_error("boom"); }});
    executeAfterFrames({Root::inst, [&] { ++calls; }}, 2);
    // With a delay of 2 the call comes in the third frame and not again in the fourth, although
    // the other callback threw.
    for (const int expected : {0, 0, 1, 1}) {
        game().frame();
        EXPECT_EQ(calls, expected);
    }
    EXPECT_TRUE(logged("ERROR MESSAGE IS : boom"));
    EXPECT_TRUE(logged("catchUncaughtError:\nboom"));
}

TEST_F(EngineTest, StaysPortraitWhenTheStageIsResized) {
    start();
    Stage::current().setStageSize(1280, 720);
    // The shorter side becomes the width even when the stage is made wide. The scale keeps its
    // value from the start, where 720 / 480 would give 1.5.
    EXPECT_EQ(Engine::inst->wid, 720);
    EXPECT_EQ(game().height(), 1280);
    EXPECT_EQ(Engine::SCALE, 1);
}

TEST_F(EngineTest, RunsSilentlyInsideTheConfiguratorWhereDialogsStay) {
    EXPECT_EQ(startInside<VellConfigurator>()->configurationsRead, 1);
    EXPECT_EQ(game().width(), 640);
    EXPECT_EQ(game().height(), 960);
    EXPECT_EQ(Stage::current().color(), 0xFFFFFFu);
    EXPECT_FALSE(ui::SoundManager::inst->SOUND_ON || ui::SoundManager::inst->MUSIC_ON);

    game().back();
    // Inside the tool the back key must not offer to quit.
    EXPECT_FALSE(game().shows({.className = "QuitConfirmationOverlay"}));
    Root::inst->showAlert("Preview");
    // Even after a tap on its close button the alert stays in view.
    game().tapOn({.text = "Close"});
    game().wait(3);
    EXPECT_TRUE(game().shows({.className = "Alert"}));
}

TEST_F(EngineTest, TheConfiguratorPlaysALevelWithoutHelpOrClockAndClosesTheChooser) {
    store("infoPopUpSeen", true, "bundles");
    const auto host = startInside<VellConfigurator>();
    game().page("bundleSelect");
    game().tapOn({.name = "closeBtn"});
    game().wait(1);
    EXPECT_FALSE(game().shows({.className = "BundleSelectOverlay"}));

    game().page("game");
    ASSERT_TRUE(game().waitFor({.className = "GuessItem"}));
    EXPECT_FALSE(game().shows({.className = "HelpOverlay"}) || game().shows({.className = "LevelDescriptionOverlay"}));
    // Lets more than four minutes pass, so that a level with a running clock would be lost before
    // the search begins.
    game().wait(245);
    support::TestPlayer player(game());
    // Nine items are found first, then the bonus round is entered and the rest are found.
    player.find(9);
    player.enterBonusRound();
    player.find();
    EXPECT_TRUE(game().waitFor({.text = "All items found!"}));
    EXPECT_TRUE(logged("Game complete 1 normal normal"));
    // Playing in the tool must leave no trace of a hint having been shown.
    EXPECT_FALSE(game().store().contains("pinchHintSeen"));
}

TEST_F(EngineTest, RunsBelowTheTestersBar) {
    EXPECT_EQ(startInside<VellTester>()->configurationsRead, 1);
    // A scale of 1.25 is a width of 600 over 480.
    EXPECT_EQ(Engine::SCALE, 1.25);
    EXPECT_TRUE(ui::SoundManager::inst->SOUND_ON);
    EXPECT_FALSE(ui::SoundManager::inst->MUSIC_ON);
    game().page("map");
    // The legend ends at 1048: the game's height of 1024 moved down by 24.
    EXPECT_NEAR(game().find({.className = "MapLegend"})->bounds.bottom(), 24 + 1024, 1);

    // The leading colons pick the struct outside the namespace. It has the same short name, but is
    // never told of the configuration and gets the ordinary scale.
    EXPECT_EQ(startInside<::VellTester>()->configurationsRead, 0);
    EXPECT_EQ(Engine::SCALE, 1);
}

} // namespace
} // namespace game
