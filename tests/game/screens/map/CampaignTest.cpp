/*
 * Plays a newcomer's campaign from end to end: win level 0, watch the avatar walk, buy level 1,
 * restart and enter the bought level. Each stage builds on the one before, so their order matters.
 * Coin counts are compared with one another rather than with fixed sums.
 */
#include "game/Root.hpp"
#include "game/screens/map/MapSheet.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/TestPlayer.hpp"

namespace game::screens::map {
namespace {

class CampaignTest : public support::GameTest {
protected:
    // Begins with start(), so a second call within one test is a restart, after which the map
    // shows what was stored.
    void enterMap() {
        start();
        support::TestPlayer(game()).leaveMainMenuBy("Play Campaign");
        ASSERT_TRUE(game().waitForScreen("Map"));
        game().wait(1);
    }

    void tapLevel(int level) {
        const auto* sheet = static_cast<MapSheet*>(game().find({.className = "MapSheet"}).value().node);
        game().tap(sheet->thumbOf(level)->stageBounds().centre());
    }

    Point avatar() { return game().find({.className = "Player"}).value().node->position(); }
};

TEST_F(CampaignTest, ANewPlayerWinsALevelBuysTheNextAndFindsItAfterARestart) {
    useDevice("android-phone");
    enterMap();
    tapLevel(0);
    support::TestPlayer player(game());
    player.win();
    const int coinsWon = Root::numTokens();
    player.press("Continue");
    ASSERT_TRUE(game().waitForScreen("Map"));

    // A second's pause, and then four cells.
    EXPECT_EQ(avatar(), centreOf({5, 6}));
    game().wait(1.6);
    EXPECT_NEAR(avatar().x, centreOf({7, 6}).x, 20);
    game().wait(1);
    EXPECT_EQ(avatar(), centreOf({9, 6}));

    tapLevel(1);
    player.press("Buy");
    ASSERT_TRUE(game().waitUntil([&] { return !game().shows({.className = "TokensLevelUnlock"}); }));
    EXPECT_THAT(game().takeSounds(), testing::Contains("pickup"));
    const int coinsLeft = Root::numTokens();
    EXPECT_LT(coinsLeft, coinsWon);

    enterMap();
    EXPECT_EQ(Root::numTokens(), coinsLeft);
    EXPECT_EQ(avatar(), centreOf({9, 6}));
    // Level 0 was won with its third star, and level 1 is bought but not yet won, so one such star
    // is on the map.
    EXPECT_EQ(game().findAll({.texture = "star_2"}).size(), 1u);
    tapLevel(1);
    EXPECT_EQ(game().screen(), "Game");
    EXPECT_EQ(Root::CURRENT_MAP_LEVEL, 1);
}

} // namespace
} // namespace game::screens::map
