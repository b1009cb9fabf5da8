/*
 * Drives the map screen of a running game through taps, drags, pinches and the back key. openAt()
 * writes the level records into Root, sets the player's level and then opens the map, so what a
 * test stores beforehand, such as coins, has to be in place before that call. The helpers read the
 * live MapSheet and Player, and the tests check where the avatar stands, whether the view follows
 * a finger, and what the records hold afterwards. Much of this is about a view that is held during
 * a walk or an offer and must be released again.
 */
#include "game/screens/map/Map.hpp"

#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/screens/map/MapSheet.hpp"
#include "game/screens/map/Player.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/format.h>

namespace game::screens::map {
namespace {

class MapTest : public support::GameTest {
protected:
    /// Opens the map with the levels before `level` won. If `justWon`, the player has yet to move on from the last.
    void openAt(int level, bool justWon = false) {
        // The records are written after the restart, into the new Root, and before the event that
        // opens the map.
        start();
        for (int won = 0; won < level; ++won) {
            vo::LevelVO& record = Root::inst->mapLevels[won];
            record.locked = false;
            record.played = true;
            record.highStars = 2;
        }
        // With `justWon` the player's level stays on the last won one, so openAt(3, true) sets 2
        // although levels 0 to 2 are won, and the map has a walk to make.
        Root::inst->advancePlayerLevel(justWon ? level - 1 : level);
        Root::inst->currentScreen->dispatchEventWith(navigation::playGame, true, false);
        game().frame();
    }

    template <class T>
    T& the(const char* className) {
        return dynamic_cast<T&>(*game().find({.className = className}).value().node);
    }
    MapSheet& sheet() { return the<MapSheet>("MapSheet"); }
    // Worked out anew at each call, because scrolling and zooming move the picture on the stage.
    Point pictureOf(int level) { return sheet().thumbOf(level)->stageBounds().centre(); }

    // The avatar waits on the path cell just before the level's own. `level` has to be at least 1,
    // as level 0 can be the path's first cell, with nothing before it.
    bool standsBefore(int level) {
        const MapData& data = sheet().data();
        return the<Player>("Player").position() ==
               centreOf(data.path()[data.findPos(data.levelPositions()[level]) - 1]);
    }

    /// Whether a slow drag moves the view.
    bool follows() {
        const Point before = sheet().pivot();
        game().down(0, {300, 600});
        game().move(0, {260, 560});
        const bool moved = sheet().pivot() != before;
        // The finger rests before it lifts, since a release at speed would throw the view onward
        // and disturb the checks that follow.
        game().wait(0.3);
        game().up(0);
        return moved;
    }

    // The first finger stays at x = 20 and the second sets the span, so the zoom asked for is
    // toSpan / fromSpan: 400 to 200 asks for half the scale.
    void pinch(double fromSpan, double toSpan) {
        game().down(0, {20, 600});
        game().down(1, {20 + fromSpan, 600});
        game().move(1, {20 + toSpan, 600});
        game().up(1);
        game().up(0);
    }
};

TEST_F(MapTest, OnlyAShortTouchOnALevelInReachStartsIt) {
    openAt(0);
    EXPECT_EQ(the<Player>("Player").position(), centreOf({5, 6}));
    game().tap(pictureOf(1));
    EXPECT_FALSE(logged("showScene called Game "));

    // The finger slips by (6, 4), ten in sum, and the map stays; by (5, 4), nine in sum, and the
    // level starts. The case that stays comes first because the other one leaves the map.
    for (const auto& [slip, screen] : {std::pair{10.0, "Map"}, std::pair{9.0, "Game"}}) {
        game().down(0, pictureOf(0));
        game().move(0, pictureOf(0) + Point{slip - 4, 4});
        game().up(0);
        EXPECT_EQ(game().screen(), screen);
    }
}

TEST_F(MapTest, ShowsEachLevelAsItsRecordSays) {
    openAt(4);
    const auto pictures = [&](int level) {
        const auto* icon = static_cast<Sprite*>(game().find({.name = std::to_string(level)}).value().node);
        std::vector<std::string> names;
        // Keeps the textures under the icon's "button" in the order of the tree, which ElementsAre
        // then checks as well as the names.
        for (const auto& node : game().tree())
            if (node.texture && icon->childByName<Sprite>("button")->contains(node.node))
                names.push_back(*node.texture);
        return names;
    };
    using testing::ElementsAre;
    // A best of two stars shows two filled ones and an empty one. Level 4, not yet won, shows no
    // stars at all.
    EXPECT_THAT(pictures(1),
                ElementsAre("thumb_border", "thumb_gilding", "modes/picture", "star_0", "star_1", "star_empty"));
    EXPECT_THAT(pictures(3), ElementsAre("cave_open_big"));
    EXPECT_THAT(pictures(4), ElementsAre("thumb_border", "thumb_gilding", "modes/picture"));
    EXPECT_THAT(pictures(11), ElementsAre("cave_closed_big"));
    EXPECT_THAT(pictures(75), ElementsAre("thumb_border", "thumb_gilding", "modes/random", "modes/timed",
                                          "modes/challenge", "thumb_locked"));
    const auto coins = game().findAll({.className = "SpinningCoin", .within = "MapSheet"});
    // One coin on the whole sheet, and it lies over level 4, the next to be played.
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_TRUE(sheet().thumbOf(4)->stageBounds().contains(coins[0].bounds.centre()));
}

/// The sheet is kept from one visit to the next, and must then look as one made for the visit would.
TEST_F(MapTest, AKeptSheetShowsWhatAFreshOneWould) {
    const auto picture = [&] {
        // A frame runs first, so that changes made since the last one are in the picture.
        game().frame();
        std::vector<std::string> nodes;
        for (const auto& node : game().findAll({.within = "MapSheet"})) {
            const Rect& box = node.bounds;
            // The coins turn at their own pace.
            const std::string texture = node.className == "SpinningCoin" ? "" : node.texture.value_or("");
            nodes.push_back(fmt::format("{} {} {} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f}", node.className, node.name,
                                        texture, box.x, box.y, box.width, box.height, node.alpha));
        }
        return nodes;
    };
    store("numTokens", 500);
    openAt(3);
    game().tap(pictureOf(3));
    ASSERT_TRUE(game().waitForScreen("Game"));
    game().page("mainMenu");
    // Between the visits the player wins two levels and sees the third for sale, and a level far ahead changes.
    for (const int won : {3, 4}) {
        vo::LevelVO& record = Root::inst->mapLevels[won];
        record.locked = false;
        record.played = true;
        // Level 3 gets a best of one star and level 4 of two, so the kept sheet has to draw two
        // different ratings.
        record.highStars = won - 2;
    }
    Root::inst->mapLevels[3].canPlayAgain = false;
    Root::inst->mapLevels[40].locked = false;
    Root::inst->advancePlayerLevel(5);
    game().page("map");
    const auto kept = picture();
    // Makes sure that the compared picture includes the offer on level 5, and not just levels
    // already won.
    ASSERT_TRUE(game().shows({.className = "SpinningCoin", .within = "MapSheet"}));

    start();
    game().page("map");
    EXPECT_EQ(kept, picture());
}

TEST_F(MapTest, OrnamentsLeaveTheExtentAndThePicturesAlone) {
    openAt(0);
    const MapSheet& map = sheet();
    const auto props = game().findAll({.className = "Image", .within = "MapSheet"});
    // The last child of the sheet spans its extent. Nothing advances a frame between these
    // readings, so the stage bounds can be compared with one another.
    const Rect extent = map.childAt(map.numChildren() - 1)->stageBounds();
    std::vector<Rect> pictures;
    // thumbOf() gives null past the last level, which ends the loop.
    for (int level = 0; map.thumbOf(level); ++level)
        pictures.push_back(map.thumbOf(level)->stageBounds());
    int seen = 0;
    for (const auto& prop : props) {
        if (!prop.texture.value_or("").starts_with("sky/"))
            continue;
        ++seen;
        ASSERT_TRUE(extent.contains({prop.bounds.x, prop.bounds.y}));
        ASSERT_TRUE(extent.contains({prop.bounds.right(), prop.bounds.bottom()}));
        for (const Rect& picture : pictures)
            ASSERT_TRUE(picture.intersection(prop.bounds).empty());
    }
    // Without this the test would pass on a map that has no ornaments.
    EXPECT_GT(seen, 0);
}

TEST_F(MapTest, WalksToAFreeLevelAndReleasesTheViewWhateverIsStopped) {
    openAt(3, true);
    // The player's level has moved on to 3 already, while the avatar still stands before level 2
    // and the view is held for the walk.
    EXPECT_EQ(Root::inst->playerMapLevel, 3);
    EXPECT_TRUE(standsBefore(2));
    EXPECT_FALSE(follows());
    const std::size_t solidBefore = game().findAll({.texture = "straightSolid"}).size();

    // Drops the sounds made so far, so that the pickup found below belongs to the unlocking of
    // level 3.
    game().takeSounds();
    ASSERT_TRUE(game().waitUntil([&] {
        // Tweens and scheduled calls are wiped out at every check, so the walk must arrive, and
        // let go of the view, without relying on either to finish.
        stopAllTweens();
        scheduler().purge();
        return standsBefore(3);
    }));
    game().frame();
    EXPECT_EQ(sheet().pivot(), the<Player>("Player").position());
    EXPECT_GT(game().findAll({.texture = "straightSolid"}).size(), solidBefore);
    EXPECT_FALSE(Root::inst->mapLevels[3].locked) << "a bonus level is free";
    EXPECT_THAT(game().takeSounds(), testing::Contains("pickup"));
    EXPECT_TRUE(follows());
}

TEST_F(MapTest, CanBeLeftDuringTheWalkAndStopsAtTheLastLevel) {
    openAt(1, true);
    // Long enough to be past the pause and into the walk. The three seconds after the back key
    // outlast the rest of it, and must not bring the map back.
    game().wait(1.5);
    game().back();
    game().wait(3);
    EXPECT_EQ(game().screen(), "MainMenu");

    // Levels 0 to 199 are won and there is no level 200 to walk to, so the avatar stays before 199
    // and the view is free at once.
    openAt(200, true);
    EXPECT_EQ(Root::inst->playerMapLevel, 199);
    EXPECT_TRUE(standsBefore(199));
    EXPECT_TRUE(follows());
}

TEST_F(MapTest, FlingsAndKeepsToItsEdges) {
    openAt(30);
    const Point start = sheet().pivot();
    game().drag({240, 600}, {240, 300}, 0.1);
    const double atRelease = sheet().pivot().y;
    game().wait(3);
    const Point atRest = sheet().pivot();
    // The pivot moves against the finger: 300 up adds over 250 to its y by the release, and the
    // glide adds over 500 more.
    EXPECT_GT(atRelease, start.y + 250);
    EXPECT_GT(atRest.y, atRelease + 500);
    game().wait(1);
    EXPECT_EQ(sheet().pivot(), atRest);

    game().down(0, {240, 200});
    // Sixty steps of one pixel come without a wait between them. A speed taken from the last step
    // alone would be far too low for a fling.
    for (int y = 201; y <= 260; ++y)
        game().move(0, Point(240, y));
    game().up(0);
    game().wait(3);
    EXPECT_LT(sheet().pivot().y, atRest.y - 500) << "many small movements in one frame are one fast one";

    // Each fling pulls the map right and down by 400, until its top left corner lies at the
    // stage's origin.
    for (int flings = 0; flings < 10; ++flings) {
        game().drag({60, 150}, {460, 550}, 0.1);
        game().wait(1);
    }
    const auto corner = [&] { return sheet().localToGlobal({0, 0}); };
    EXPECT_NEAR(corner().length(), 0, 0.01);
    game().down(0, {100, 100});
    game().move(0, {200, 300});
    // The finger has moved by (100, 200), but beyond the edge the map gives way by just (20, 40).
    EXPECT_NEAR((corner() - Point{20, 40}).length(), 0, 0.01) << "a fifth of the pull";
    game().suspend(); // which takes the finger away
    game().resume();
    game().wait(0.2);
    EXPECT_NEAR(corner().length(), 0, 0.01);
}

TEST_F(MapTest, ZoomsOutToAThirdWithFewDrawCalls) {
    openAt(30);
    const double largest = sheet().scale();
    EXPECT_NEAR(sheet().width(), 20 * 160, 0.01);
    // Asks for four times the scale, but the map opens at its largest and stays there.
    pinch(100, 400);
    EXPECT_EQ(sheet().scale(), largest);
    // The first pinch halves the scale. The second would make it a quarter, but a third is the
    // limit.
    for (const double expected : {largest / 2, largest / 3}) {
        EXPECT_LE(game().drawCalls(), 20);
        pinch(400, 200);
        EXPECT_DOUBLE_EQ(sheet().scale(), expected);
    }
    EXPECT_LE(game().drawCalls(), 20);

    // The first finger goes down and up on level 30 without moving, which would be a tap had the
    // second not come in between.
    game().down(0, pictureOf(30));
    game().down(1, {20, 600});
    game().up(1);
    game().up(0);
    EXPECT_FALSE(game().shows({.className = "TokensLevelUnlock"})) << "a finger of a pinch is no tap";
}

TEST_F(MapTest, SellsALevelOnceHoweverTheOfferEnds) {
    store("numTokens", 500);
    openAt(5);
    // Moves the view off the avatar, so that the check after the purchase can tell a view left
    // alone from one centred again.
    game().drag({240, 600}, {200, 560}, 1);
    game().wait(2);
    const Point view = sheet().pivot();
    game().tap(pictureOf(5));
    game().tapOn({.text = "Cancel"});
    game().wait(3);
    EXPECT_TRUE(Root::inst->mapLevels[5].locked);

    game().tap(pictureOf(5));
    game().tapOn({.text = "Buy"});
    // The back key comes straight after Buy. The level must still be sold, and paid for once: 500
    // less 50 leaves 450.
    game().back();
    game().wait(5);
    EXPECT_EQ(Root::numTokens(), 450);
    EXPECT_FALSE(game().shows({.className = "SpinningCoin", .within = "MapSheet"}));
    EXPECT_EQ(sheet().pivot(), view);
    EXPECT_TRUE(follows());
    game().tap(pictureOf(5));
    EXPECT_EQ(game().screen(), "Game");
}

TEST_F(MapTest, ComesBackFromTheMiniGamesThatAnOfferLedTo) {
    openAt(5);
    game().tap(pictureOf(5));
    game().tapOn({.text = "Mini Games"});
    ASSERT_TRUE(game().waitForScreen("MiniGames"));
    game().tapOn({.name = "closeBtn"});
    ASSERT_TRUE(game().waitForScreen("Map"));
    // The offer was left by way of another screen and must not keep holding the view.
    EXPECT_TRUE(follows());
}

TEST_F(MapTest, HintsAtThePinchOnceAfterTwoLevels) {
    openAt(2);
    EXPECT_TRUE(game().shows({.text = "Pinch to zoom the map!"}));
    game().page("map");
    EXPECT_FALSE(game().shows({.className = "StoryOverlay"}));
}

TEST_F(MapTest, AnAvatarIsBoughtWithOneTapAndChosenWithAnother) {
    store("numTokens", 7);
    openAt(0);
    game().tapOn({.texture = "button-options"});
    game().tapOn({.text = "Change Avatar"});
    game().tapOn({.texture = "avatar_3"});
    game().tapOn({.text = "Buy"});
    ASSERT_TRUE(game().waitUntil([&] { return !game().shows({.className = "TokensGenericUnlock"}); }));
    game().wait(3);
    EXPECT_EQ(game().findAll({.texture = "avatarLock"}).size(), 10u);
    // Buying takes one of the locks away but does not yet change what the avatar on the map wears.
    EXPECT_TRUE(game().shows({.texture = "avatar_0", .within = "Player"}));

    game().tapOn({.texture = "avatar_3"});
    game().wait(2);
    EXPECT_FALSE(game().shows({.className = "AvatarSelector"}));
    EXPECT_TRUE(game().shows({.texture = "avatar_3", .within = "Player"}));

    // The restart shows that both the choice and the balance were stored: 7 coins less 5.
    openAt(0);
    EXPECT_EQ(Root::numTokens(), 2);
    game().tapOn({.texture = "avatar_3", .within = "Player"});
    EXPECT_TRUE(game().shows({.className = "AvatarSelector"}));
}

} // namespace
} // namespace game::screens::map
