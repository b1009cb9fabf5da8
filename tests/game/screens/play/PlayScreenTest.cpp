/*
 * Drives the play screen as fingers, keys and the device would and checks what stands on it: zoom
 * and pan, hints, tiles, the clock, the intro, the help, and levels that fail to load. Most tests
 * go through play(), which starts the game and waits out the beginning of a level; those about the
 * intro, the help or broken files enter the level themselves. The helpers look nodes up afresh on
 * each call, because a node is gone once its screen is left. Waits are in seconds of game time,
 * and several of them depend on the length of a hint and of the recharge that follows it.
 */
#include "game/Engine.hpp"
#include "game/screens/play/Scene.hpp"
#include "game/ui/ProgressBar.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/core/Files.hpp"
#include "tests/game/screens/play/PlayTest.hpp"

namespace {

using runtime::core::Point;
using runtime::core::Rect;

class PlayScreen : public support::PlayTest {
protected:
    // Anything that changes files, stored values or the device has to come before this call, as it
    // starts the game.
    void play(const std::string& difficulty, const std::string& mode = "normal") {
        start();
        enterFreePlay(difficulty, mode);
        player().begin();
    }

    // Where the whole background lies on the screen, including what is beyond the edge of the
    // view. value() throws when no level is shown.
    Rect picture() { return game().find({.name = "gameBG"}).value().bounds; }
    // This is the node's own scale, not a factor of the fit, so tests compare it with the scale
    // they read at the fit.
    double zoom() { return game().find({.className = "Scene"}).value().node->scale(); }
    // A share of the full time, not seconds. The cast relies on the class name that the lookup
    // asks for.
    double timeLeft() {
        return static_cast<game::ui::ProgressBar*>(game().find({.className = "ProgressBar"}).value().node)->ratio();
    }
    // Empty while no tile is enlarged.
    std::optional<drive::ListedNode> enlarged() {
        return game().find({.className = "GuessItem", .within = "EnlargedTile"});
    }
    // Looks at one moment only: an item in the backward half of its swing, or just passing zero,
    // does not count.
    bool anAskedItemWobbles() {
        return std::ranges::any_of(player().asked(), [this](const std::string& name) {
            return game().find({.name = name, .within = "Scene"})->node->rotation() > 0;
        });
    }
    void pressHint() { game().tapOn({.className = "HintButton"}); }

    // Both fingers lie level with the centre, and from and to are the distance of each one from
    // it. From 50 to 100 around x 240 they go from 190 and 290 to 140 and 340, which doubles the
    // zoom.
    void pinch(Point centre, double from, double to) {
        game().down(1, centre - Point{from, 0});
        game().down(2, centre + Point{from, 0});
        // The fingers move in small steps, like a real gesture: from 50 to 100 the first step
        // reaches 52.5.
        for (int step = 1; step <= 20; ++step) {
            const Point reach{from + (to - from) * step / 20, 0};
            game().move(1, centre - reach);
            game().move(2, centre + reach);
        }
        game().up(1);
        game().up(2);
    }
};

TEST_F(PlayScreen, TheSceneZoomsAndPansWithinItsLimitsAndTapsStillFind) {
    play("easy");
    const Rect fit = picture();
    const double fitScale = zoom();
    // At the fit there is nothing to pan to, so the drag must leave the picture where it is.
    game().drag({200, 300}, {300, 400}, 0.2);
    EXPECT_EQ(picture(), fit);

    const std::string wanted = player().asked().front();
    const Point item = game().find({.name = wanted, .within = "Scene"})->bounds.centre();
    for (int notch = 0; notch < 30; ++notch)
        game().wheel(item, 1);
    // The scale may stop up to one notch of a tenth short of the limit of 2, so anything above 2 /
    // 1.1, about 1.82, will do.
    EXPECT_THAT(zoom(), testing::AllOf(testing::Gt(2 / 1.1), testing::Le(2)));
    player().tapItem(wanted);
    EXPECT_EQ(player().score(), 100);

    // Ten long drags up and to the left are more than the picture can follow. It has to stop with
    // its right and bottom edges where they are at the fit, so that no gap opens.
    for (int drag = 0; drag < 10; ++drag)
        game().drag({450, 600}, {20, 20}, 0.2);
    EXPECT_NEAR(picture().right(), fit.right(), 1);
    EXPECT_NEAR(picture().bottom(), fit.bottom(), 1);

    // Closing the fingers to an eleventh of their distance asks for far less than the fit, and the
    // zoom stops there.
    pinch({240, 300}, 220, 20);
    EXPECT_EQ(picture(), fit);
    pinch({240, 300}, 50, 100);
    EXPECT_NEAR(zoom(), 2 * fitScale, 0.01);
    // None of the drags and pinches may have counted as a tap on an item.
    EXPECT_EQ(player().score(), 100);
}

TEST_F(PlayScreen, OnALargeScreenATapOnAPictureLeavesTheSmallItemBesideIt) {
    useDevice("ipad");
    play("easy");
    using testing::Contains;
    // The test means something only while the key is still to be found.
    ASSERT_THAT(player().asked(), Contains("Key"));
    game().tap(game().find({.name = "Horn", .within = "Scene"})->bounds.centre());
    EXPECT_THAT(player().asked(), Contains("Key"));
    EXPECT_THAT(player().asked(), testing::Not(Contains("Horn")));
}

/// On a tall phone and a 4:3 tablet the scene covers the room above a panel of the design's height, where the whole
/// scene would leave a band beside or below it, and a drag reaches each of its edges. The design's screen is as drawn.
TEST_F(PlayScreen, TheSceneFillsItsRoomOnEveryShapeAndADragReachesEachEdge) {
    for (const char* name : {"desktop", "android-tablet", "ipad", "tall-android", "tall-iphone"}) {
        SCOPED_TRACE(name);
        useDevice(name);
        const runtime::host::Device shape = options.device;
        play("easy");
        const auto* scene = static_cast<const game::screens::play::Scene*>(game().find({.className = "Scene"})->node);
        // A copy, because the next device builds a new scene.
        const Rect view = scene->zoomAndPanWrapper.view_rect;
        const Rect fit = picture();
        EXPECT_EQ(view, Rect(0, 0, shape.width, view.height));
        // The panel takes 0.175 of the design's 800 for a width of 480, so 140 there, and grows
        // with the width of the screen.
        EXPECT_NEAR(shape.height - view.height, 0.175 * shape.width * 800 / 480, 1.5);
        // The picture covers the view completely, so no band is left.
        EXPECT_EQ(fit.intersection(view), view);
        // Covering the view may cut off at most 30 percent of the picture's area.
        EXPECT_GE(view.width * view.height, 0.7 * fit.width * fit.height);

        const Point middle = view.centre();
        for (const Point way : {Point{1, 1}, Point{-1, -1}}) {
            // Four drags of a third each add up to 1.33 views. With 70 percent of the picture
            // visible it sticks out by at most 0.43 of a view, so this reaches the edge from
            // either side.
            for (int drag = 0; drag < 4; ++drag)
                game().drag(middle, middle + Point{way.x * view.width / 3, way.y * view.height / 3}, 0.2);
            const Rect moved = picture();
            // Dragging right and down uncovers the left and top edges, dragging back the right and
            // bottom ones. The view starts at 0, so each edge must meet the side of the view.
            EXPECT_NEAR(way.x > 0 ? moved.x : moved.right() - view.width, 0, 1);
            EXPECT_NEAR(way.y > 0 ? moved.y : moved.bottom() - view.height, 0, 1);
        }
    }
}

/// Where the scene covers a tall screen, a hint first brings its item out from beyond the edge of the view.
TEST_F(PlayScreen, AHintBringsItsItemIntoViewOnATallScreen) {
    // Enough for the six rounds, so that no press opens the shop instead.
    store("hintsLeft", 20);
    useDevice("tall-android");
    play("easy");
    const auto* scene = static_cast<const game::screens::play::Scene*>(game().find({.className = "Scene"})->node);
    const Rect view = scene->zoomAndPanWrapper.view_rect;
    int broughtIn = 0;
    for (int round = 0; round < 6; ++round) {
        // The rounds take turns between the two ends of the picture, so that items on both sides
        // get hidden.
        const double way = round % 2 == 0 ? 1 : -1;
        for (int drag = 0; drag < 3; ++drag)
            game().drag(view.centre(), view.centre() + Point{way * view.width / 3, 0}, 0.2);
        // Taken before the hint, as the hint itself moves the view.
        const std::vector<std::string> hidden = [&] {
            std::vector<std::string> names;
            for (const std::string& name : player().asked())
                if (!view.contains(game().find({.name = name, .within = "Scene"})->bounds.centre()))
                    names.push_back(name);
            return names;
        }();
        pressHint();
        game().wait(1.5);
        const std::vector<std::string> asked = player().asked();
        // Unlike in anAskedItemWobbles, either direction of the swing counts, so one look is
        // enough unless it meets zero exactly.
        const auto hinted = std::ranges::find_if(asked, [this](const std::string& name) {
            return game().find({.name = name, .within = "Scene"})->node->rotation() != 0;
        });
        // The iterator is followed in the next line, so the test has to stop here when nothing was
        // hinted.
        ASSERT_NE(hinted, asked.end());
        EXPECT_TRUE(view.contains(game().find({.name = *hinted, .within = "Scene"})->bounds.centre())) << *hinted;
        broughtIn += std::ranges::count(hidden, *hinted);
        // With the 1.5 seconds above this makes 5.5, longer than the button needs to recharge, so
        // the next press counts.
        game().wait(4);
    }
    EXPECT_GT(broughtIn, 0) << "no hint was for an item beyond the edge";
}

/// The points of a find rise above the item, and stay on the screen while they do, also for an item at the top edge of
/// a tall phone.
TEST_F(PlayScreen, ThePointsOfAFindNearTheTopStayOnTheScreen) {
    useDevice("tall-android");
    play("easy");
    const std::vector<std::string> asked = player().asked();
    const auto top = [this](const std::string& name) {
        return game().find({.name = name, .within = "Scene"})->bounds.y;
    };
    const std::string highest = *std::ranges::min_element(asked, {}, top);
    player().tapItem(highest);
    // Within two tiles of the top, where the points rise above the edge unless they are held on it.
    ASSERT_LT(top(highest), 2 * game::Engine::inst->wid / 9.0) << "no asked item lies near the top";
    const Rect screen(0, 0, game().width(), game().height());
    // Counts the looks that saw the points. Without the check at the end, a label that never
    // appeared would pass, since the loop would stop at its first look.
    int looks = 0;
    for (; looks < 30; ++looks) {
        const auto points = game().find({.className = "PowerUp"});
        if (!points || points->alpha < 0.1)
            break;
        const Rect shown = points->bounds;
        EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.right() <= screen.right() &&
                    shown.bottom() <= screen.bottom())
            << "at " << looks / 10.0 << " s: " << shown.x << "," << shown.y << " " << shown.width << "x"
            << shown.height;
        game().wait(0.1);
    }
    EXPECT_GT(looks, 5);
}

TEST_F(PlayScreen, AHintReturnsToTheFitAndTheLastOneLeadsToTheShop) {
    store("hintsLeft", 2);
    play("normal");
    const Rect fit = picture();
    pinch({240, 300}, 50, 100);
    pressHint();
    // The view goes back to the fit first, and only then does the item start to wobble.
    game().wait(0.4);
    EXPECT_FALSE(anAskedItemWobbles());
    game().wait(0.4);
    EXPECT_TRUE(anAskedItemWobbles());
    EXPECT_EQ(picture(), fit);

    // 4.6 seconds after the press the wobble is over but the button is not ready: this press is
    // lost and takes no hint. At 5 seconds the next one works.
    game().wait(3.8);
    EXPECT_FALSE(anAskedItemWobbles());
    pressHint();
    EXPECT_EQ(game().store()["hintsLeft"], 1) << "the button is still recharging";
    game().wait(0.4);
    pressHint();
    EXPECT_EQ(game().store()["hintsLeft"], 0);

    // With no hints left the press opens the shop at once, without waiting for the recharge.
    pressHint();
    const double paused = timeLeft();
    EXPECT_TRUE(showsText("Out of hints"));
    // Half an hour in the shop must not move the clock at all, hence the exact comparison after
    // it.
    game().skip(30 * 60);
    player().press("Back");
    game().waitUntil([this] { return !shows("MoreHintsOverlay"); });
    EXPECT_EQ(timeLeft(), paused);
    pressHint();
    player().press("Claim 1 free Hint");
    EXPECT_TRUE(showsText("Hints left: 1"));
    // The count is found by its place as the eighth text of the dashboard, so a text added before
    // it shifts this index.
    EXPECT_EQ(game().findAll({.className = "TextField", .within = "Dashboard"}).at(7).text, "1");
}

TEST_F(PlayScreen, ATileOpensItsCopyAboveItselfAndOnTheScreen) {
    play("hard");
    const auto tiles = game().findAll({.className = "GuessItem"});
    // Both ends come first and the middle last, because the steps after the loop need tile 4 to be
    // the open one.
    for (const int index : {0, 8, 4}) {
        game().tap(tiles[index].bounds.centre());
        game().wait(0.3);
        const auto copy = enlarged().value();
        EXPECT_EQ(copy.name, tiles[index].name);
        // Cutting the copy to the part of the screen above the tile must take nothing off it.
        EXPECT_EQ(copy.bounds.intersection({0, 0, 480, tiles[index].bounds.y}), copy.bounds);
        // The middle copy stands centred over its tile, while the outer ones may be pushed inwards
        // by up to 60 to stay on the screen.
        EXPECT_NEAR(copy.bounds.centre().x, tiles[index].bounds.centre().x, index == 4 ? 1 : 60);

        // The picture occurs twice, in the tile and in its copy, and both swing with the same
        // angle.
        const auto pictures = game().findAll({.texture = copy.name, .within = "GuessItem"});
        EXPECT_NE(pictures.at(0).node->rotation(), 0);
        EXPECT_EQ(pictures.at(0).node->rotation(), pictures.at(1).node->rotation());
    }
    // A second tap on the open tile closes its copy. The tap after that opens it again, for the
    // miss to close.
    game().tap(tiles[4].bounds.centre());
    game().wait(0.3);
    EXPECT_FALSE(enlarged());
    game().tap(tiles[4].bounds.centre());
    player().miss();
    EXPECT_FALSE(enlarged());
}

TEST_F(PlayScreen, TimeStandsInTheMenuAndInTheBackgroundEvenWhenBothCome) {
    play("normal");
    const auto timeRuns = [this] {
        const double before = timeLeft();
        game().wait(1);
        return timeLeft() < before;
    };
    game().suspend();
    EXPECT_FALSE(timeRuns());
    game().resume();
    EXPECT_TRUE(timeRuns());

    // Coming back from the background must not restart the clock while the menu is still open.
    openMenu();
    game().suspend();
    game().resume();
    EXPECT_FALSE(timeRuns());
    player().press("Music:On");
    EXPECT_TRUE(showsText("Music:Off"));
    game().back();
    // Leaves the menu time to close before the clock is measured.
    game().wait(2);
    EXPECT_TRUE(timeRuns());

    openMenu();
    player().press("End Game");
    EXPECT_EQ(game().screen(), "MainMenu");
    EXPECT_TRUE(logged("Game exit (with menu button) 1 normal normal"));
}

TEST_F(PlayScreen, TapsWaitForTheIntroUnlessTheMenuCutsItShort) {
    // Without the story file no story comes before the level's panel.
    removeFile(std::string(setFolder) + "data/story.xml");
    start();
    enterFreePlay("easy");
    game().waitFor({.className = "GamePanel"});
    player().tapItem(player().asked().front());
    EXPECT_EQ(player().score(), 0);

    // Opening the menu puts the tiles at once to their final size and full opacity.
    openMenu();
    for (const auto& tile : game().findAll({.className = "GuessItem"}))
        EXPECT_THAT((std::pair{tile.alpha, tile.bounds.width}), testing::Pair(1, 48));
    player().press("Resume Game");
    game().wait(2);
    player().find(1);
    // The eight tiles left close up: their centres run from 61 to 425 in steps of 52, as
    // PanelLayout::closedX gives them.
    game().wait(2);
    const auto tiles = game().findAll({.className = "GuessItem"});
    ASSERT_EQ(tiles.size(), 8u);
    EXPECT_EQ(tiles.front().bounds.centre().x, 61);
    EXPECT_EQ(tiles.back().bounds.centre().x, 425);
}

TEST_F(PlayScreen, TheHelpDemonstratesBothStepsOnceEvenWithASingleTile) {
    // Undoes what the fixture stores, or the help would not come up.
    store("pinchHintSeen", false);
    keepItems(1);
    start();
    enterFreePlay("easy");
    game().waitFor({.text = "Pinch to zoom the image"});
    const Rect fit = picture();
    game().wait(2);
    EXPECT_GT(picture().width, 1.3 * fit.width);

    // The back key ends the first step, which must restore the fit, and then the second, which
    // must close the enlarged tile.
    game().back();
    EXPECT_EQ(picture(), fit);
    EXPECT_TRUE(showsText("Tap the items to enlarge them"));
    game().wait(2);
    EXPECT_TRUE(enlarged());
    game().back();
    game().wait(0.3);
    EXPECT_FALSE(enlarged() || shows("HelpOverlay"));
    EXPECT_EQ(game().store()["pinchHintSeen"], true);
    player().win();
}

TEST_F(PlayScreen, ABackgroundThatCannotBeLoadedLeadsBackWithAnAlert) {
    replaceFile(std::string(setFolder) + "backgrounds/bg0.jpg", "not a picture");
    start();
    enterFreePlay("easy");
    EXPECT_TRUE(game().waitForScreen("LevelSelect", 1));
    EXPECT_TRUE(shows("Alert"));
}

TEST_F(PlayScreen, ALevelWithNothingToFindNeverStarts) {
    const std::string sheet = std::string(setFolder) + "scene_items/scene0.png";
    const std::string places = std::string(setFolder) + "scene_items/scene0.xml";
    const std::string sceneData = std::string(setFolder) + "data/sceneData.xml";
    // The files are read before the first damage, both to cut the sheet in half and to put
    // everything back after each case.
    std::map<std::string, std::string> whole;
    for (const std::string& file : {sheet, places, sceneData})
        whole[file] = runtime::core::readFile(appFile(file));

    const std::pair<const char*, std::function<void()>> levels[] = {
        {"no item sheet", [&] { removeFile(sheet); }},
        {"an item sheet cut short", [&] { replaceFile(sheet, whole[sheet].substr(0, whole[sheet].size() / 2)); }},
        {"item places that name no picture", [&] { replaceFile(places, "<TextureAtlas imagePath=\"scene0.png\"/>"); }},
        {"no item that can be asked", [&] { keepItems(0); }}};
    store("hintsLeft", 3);
    for (const auto& [name, damage] : levels) {
        damage();
        // Practice is entered without a difficulty or mode, so both ways into a level are tried.
        for (const char* difficulty : {"easy", "training"}) {
            SCOPED_TRACE(std::string(name) + ", " + difficulty);
            start();
            enterFreePlay(difficulty);
            EXPECT_TRUE(game().waitForScreen("LevelSelect", 1));
            EXPECT_TRUE(game().shows({.text = "Sorry, this level could not be loaded.", .within = "Alert"}));
            EXPECT_FALSE(shows("GamePanel"));
            EXPECT_EQ(game().store()["hintsLeft"], 3);
        }
        // Each case has to start from whole files, or the damage would add up and a later case
        // could fail for an earlier reason.
        for (const auto& [file, content] : whole)
            replaceFile(file, content);
    }
}

TEST_F(PlayScreen, LeavingAtAnyMomentLeavesNothingBehind) {
    keepItems(11);
    start();
    const std::vector<std::function<void()>> steps = {
        [] {},
        [&] { game().frame(); },
        [&] { game().wait(0.5); },
        [&] { player().begin(); },
        [&] {
            pinch({240, 300}, 50, 51), pressHint();
        },
        [&] { game().wait(200), player().find(); },
        [&] { game().wait(2); },
        [&] { player().enterBonusRound(), player().find(1); },
        [&] { game().waitFor({.className = "IntroOutroAnim"}), game().wait(1); },
        [&] { game().waitFor({.className = "Game3DControlPanel"}); },
        [&] { game().wait(1); }};
    // Runs the first count steps, leaves the level and gives what is still alive afterwards. The
    // sounds of the level are thrown away a second after leaving, so whatever the caller then
    // takes was started during the 15 quiet seconds.
    const auto leaveAfter = [&](std::size_t count) {
        // Refilled for each run, as the steps spend a hint and an empty stock would bring up the
        // shop.
        Root::inst->storage->setHintsLeft(3);
        enterFreePlay("normal");
        for (std::size_t step = 0; step < count; ++step)
            steps[step]();
        game().page("levels");
        game().page("playMode");
        game().wait(1);
        game().takeSounds();
        game().wait(15);
        const auto stats = game().stats();
        return std::tuple(stats.nodes, stats.listeners, stats.tweens, stats.timers, stats.textureBytes);
    };

    // The labels of the points are kept from the first level on.
    const auto atRest = leaveAfter(steps.size());
    // A level pays as it is won, at its last find: one left later keeps its coins, one left sooner has none.
    constexpr std::size_t stepsToTheWin = 6;
    // The first step does nothing, so a count of 1 leaves right after entering.
    for (std::size_t count = 1; count < steps.size(); ++count) {
        const int balance = Root::numTokens();
        EXPECT_EQ(leaveAfter(count), atRest) << count;
        EXPECT_THAT(game().takeSounds(), testing::IsEmpty()) << count;
        EXPECT_EQ(Root::numTokens() > balance, count >= stepsToTheWin) << count;
    }
}

TEST_F(PlayScreen, NeedsFewDrawCallsAndNoFrameWhileNothingMoves) {
    // As wide for its height as a tablet, where the scene is clipped too.
    options.device.height = 640;
    removeFile(std::string(setFolder) + "data/story.xml");
    start();
    enterFreePlay("easy", "random");
    int most = 0;
    // Looks ten times a second and keeps the highest number of draw calls, so a short peak between
    // two looks can slip through.
    const auto watch = [&](double seconds) {
        for (int glance = 0; glance < seconds * 10; ++glance) {
            game().wait(0.1);
            most = std::max(most, game().drawCalls());
        }
    };
    watch(1.5);
    player().find(2);
    player().miss(2);
    pressHint();
    watch(0.5);
    EXPECT_LE(most, 30);

    // The scene's ghost and the sparkle of the hint button come and go, with seconds between.
    const auto restsForASecond = [this] {
        const int before = game().stats().framesChanged;
        game().wait(1);
        return game().stats().framesChanged == before;
    };
    bool rested = false;
    // One second without a changed frame is enough, and there are 20 tries to meet it between the
    // effects that come and go.
    for (int second = 0; second < 20 && !rested; ++second)
        rested = restsForASecond();
    EXPECT_TRUE(rested);
}

} // namespace
