#include "runtime/storage/Stores.hpp"
#include "tests/game/screens/play/PlayTest.hpp"

namespace {

using CampaignLevel = support::PlayTest;

constexpr int easyLevel = 0;
constexpr int bonusLevel = 3;
constexpr int timedLevel = 5;

TEST_F(CampaignLevel, AWinIsRecordedAndMovesThePlayerOnAndAWorseOneKeepsTheBest) {
    start();
    enterCampaign(easyLevel);
    EXPECT_TRUE(game().waitFor({.text = "* Find items by Picture\n* No time limit"}));
    EXPECT_TRUE(showsText("1/200"));
    player().win();
    EXPECT_TRUE(game().shows({.texture = "star_2"}));
    player().press("Continue");
    EXPECT_EQ(game().screen(), "Map");

    Root::inst->dispatchEventWith(game::navigation::gameLevelSelected, true, easyLevel);
    player().begin();
    player().find(2);
    player().miss(4);
    player().win();
    EXPECT_TRUE(showsText("Score: 800 / Best Score: 900"));
    EXPECT_EQ(game().findAll({.texture = "star_empty"}).size(), 2u);
    player().press("Continue");

    start();
    const auto& level = record(easyLevel);
    EXPECT_TRUE(level.played);
    EXPECT_THAT((std::array{level.score, level.highScore, level.stars, level.highStars}),
                testing::ElementsAre(800, 900, 1, 3));
    EXPECT_EQ(Root::inst->playerMapLevel, 1);
    EXPECT_EQ(Root::numTokens(), 17);
}

TEST_F(CampaignLevel, AWinIsStoredWholeInOneWriteBeforeItsPreviewWhichTheBackKeyEnds) {
    struct WriteCounter : runtime::core::Owner {
        int writes = 0;
    };
    for (const bool leaveByBack : {true, false}) {
        SCOPED_TRACE(leaveByBack ? "back" : "quit");
        start();
        const int balance = Root::numTokens();
        enterCampaign(easyLevel);
        player().begin();
        player().find();
        WriteCounter counter;
        runtime::storage::Stores::current().writing.connect({&counter, [&counter] { ++counter.writes; }});
        ASSERT_TRUE(game().waitFor({.className = "Game3DControlPanel"}));
        EXPECT_EQ(counter.writes, 1);
        EXPECT_EQ(Root::numTokens(), balance + 9);
        if (leaveByBack) {
            game().back();
            EXPECT_TRUE(showsText("Level Complete!"));
            player().press("Continue");
            EXPECT_EQ(game().screen(), "Map");
        }

        start();
        EXPECT_TRUE(record(easyLevel).played);
        EXPECT_THAT((std::array{record(easyLevel).highScore, record(easyLevel).stars}), testing::ElementsAre(900, 3));
        EXPECT_EQ(Root::inst->playerMapLevel, 1);
        EXPECT_EQ(Root::numTokens(), balance + 9);
    }
}

TEST_F(CampaignLevel, ALostOneLeadsBackToTheMapWithoutProgress) {
    start();
    enterCampaign(timedLevel);
    player().lose();
    EXPECT_FALSE(showsText("Main Menu"));
    player().press("Try Again");
    EXPECT_EQ(game().screen(), "Map");
    EXPECT_FALSE(record(timedLevel).played);
    EXPECT_EQ(record(timedLevel).stars, 1);
    EXPECT_EQ(Root::inst->playerMapLevel, timedLevel);
}

TEST_F(CampaignLevel, TheBonusRoundDealsGrowingScreensUntilTheItemsRunOut) {
    keepItems(14);
    start();
    enterCampaign(timedLevel);
    player().begin();
    player().find();
    game().suspend();
    game().resume();
    game().wait(250);
    game().back();
    player().enterBonusRound();

    for (const int tiles : {1, 2, 2}) {
        ASSERT_EQ(std::ssize(player().asked()), tiles);
        player().find(tiles);
    }
    EXPECT_TRUE(showsText("All items found!"));
    player().reachResult();
    EXPECT_EQ(record(timedLevel).score, 900 + 5 * 200);
    EXPECT_EQ(record(timedLevel).stars, 3);
}

TEST_F(CampaignLevel, TheBonusRoundDrainsFasterAndIsWonWhenItsTimeIsUp) {
    // The ninth find comes after so many seconds, and the round then lasts so long.
    const std::pair<double, double> cases[] = {{60, 311 * 0.09}, {230, 41 * 0.09}};
    start();
    for (const auto& [searched, round] : cases) {
        enterCampaign(timedLevel);
        player().begin();
        game().wait(searched - 1.4);
        player().find();
        player().enterBonusRound();
        game().wait(round - 0.5);
        EXPECT_FALSE(showsText("Time is up!"));
        EXPECT_TRUE(game().waitFor({.text = "Time is up!"}, 1));
        player().reachResult();
        EXPECT_TRUE(showsText("Level Complete!"));
    }
}

TEST_F(CampaignLevel, ABonusLevelIsPlayedOnceAndCannotBeLost) {
    store("pinchHintSeen", false);
    start();
    enterCampaign(bonusLevel);
    EXPECT_TRUE(game().waitFor({.text = "Bonus Round!"}));
    EXPECT_FALSE(shows("HelpOverlay"));
    player().begin();
    player().find(6);
    EXPECT_TRUE(shows("CoinExplosion"));
    EXPECT_TRUE(game().waitFor({.text = "Time is up!"}, 60));
    player().reachResult();
    EXPECT_TRUE(showsText("Level Complete!"));
    EXPECT_FALSE(showsText("Score:") || shows("ThreeStarsRatingGFX"));
    EXPECT_EQ(Root::numTokens(), 3);
    player().press("Continue");
    EXPECT_TRUE(record(bonusLevel).played);
    EXPECT_FALSE(record(bonusLevel).canPlayAgain);
    EXPECT_EQ(Root::inst->playerMapLevel, bonusLevel + 1);
}

TEST_F(CampaignLevel, QuittingAtTheEndOfABonusLevelDoesNotStrandThePlayerOnIt) {
    start();
    enterCampaign(bonusLevel);
    player().begin();
    player().find();
    EXPECT_TRUE(showsText("All items found!"));
    start();
    EXPECT_EQ(Root::inst->playerMapLevel, bonusLevel + 1);
}

TEST_F(CampaignLevel, TheLastOneLeadsToTheCelebration) {
    start();
    enterCampaign(199);
    EXPECT_TRUE(game().waitFor({.text = "* Items rotated and words missing letters"}));
    player().win(1);
    EXPECT_EQ(record(199).score, 11 * 300);
    EXPECT_EQ(record(199).stars, 2);
    player().press("Continue");
    EXPECT_EQ(game().screen(), "CampaignComplete");
}

} // namespace
