/*
 * Plays single levels outside the campaign from entry to result and checks what a win, a loss or a
 * practice round shows, pays and stores. Data files and settings are changed before start(), then
 * a level is entered through the menus or by raised events and played through player(). A second
 * start() within a test checks that progress and coins outlive the running game. Levels count from
 * 0 in the calls and from 1 in the texts and the log.
 */
#include "game/utils/LocalStorage.hpp"
#include "tests/game/screens/play/PlayTest.hpp"

namespace {

using FreePlay = support::PlayTest;

TEST_F(FreePlay, EveryModeAndDifficultyPaysItsPointsAndCoins) {
    const struct {
        const char* difficulty;
        const char* mode;
        // The penalty is half the points, rounded down: 225 gives 112.
        int points, penalty;
    } cases[] = {{"easy", "normal", 100, 50},      {"easy", "silhouette", 150, 75}, {"easy", "text", 150, 75},
                 {"easy", "random", 200, 100},     {"normal", "normal", 100, 50},   {"normal", "silhouette", 150, 75},
                 {"normal", "text", 150, 75},      {"normal", "random", 200, 100},  {"hard", "normal", 150, 75},
                 {"hard", "silhouette", 225, 112}, {"hard", "text", 225, 112},      {"hard", "random", 300, 150}};
    keepItems(10);
    start();
    int coins = Root::numTokens();
    int best = 0;
    for (const auto& [difficulty, mode, points, penalty] : cases) {
        SCOPED_TRACE(std::string(difficulty) + " " + mode);
        player().chooseFreePlay(difficulty, mode, 0);
        player().begin();
        ASSERT_EQ(player().asked().size(), 9u);

        // Misses at zero leave the score at zero, it does not go negative.
        player().miss(2);
        EXPECT_EQ(player().score(), 0);
        // After a find the first miss is free and the second takes the penalty, so easy normal
        // goes 100, 100, 50.
        player().find(1);
        player().miss();
        EXPECT_EQ(player().score(), points);
        player().miss();
        EXPECT_EQ(player().score(), points - penalty);

        player().win(1);
        // Easy ends with nine times the points less the one penalty, 9 * 100 - 50 = 850, the other
        // difficulties with eleven times. The std::string makes this a comparison of text, not of
        // pointers.
        const int score = (difficulty == std::string("easy") ? 9 : 11) * points - penalty;
        // The cases all play level 0 and so share one best score. A tie is no new highscore: easy
        // text ends on the same 1275 as easy silhouette and shows the best instead.
        const std::string record = score > best ? " - New Highscore!" : " / Best Score: " + std::to_string(best);
        best = std::max(best, score);
        EXPECT_TRUE(showsText("Level Complete!"));
        EXPECT_TRUE(showsText("Score: " + std::to_string(score) + record));
        // The expected balance grows from case to case, and half a coin rounds up: 850 points pay
        // 9.
        EXPECT_EQ(Root::numTokens(), coins += static_cast<int>(std::lround(score / 100.0)));
        EXPECT_TRUE(logged(std::string("Game complete 1 ") + difficulty + " " + mode));
        player().press("Main Menu");
    }
    EXPECT_EQ(game().store()["numTokens"], coins);
}

TEST_F(FreePlay, AWinLeftInItsBonusRoundKeepsItsBestScoreAndCoins) {
    start();
    const int coins = Root::numTokens();
    enterFreePlay("normal");
    player().begin();
    player().find();
    player().enterBonusRound();
    player().find(1);
    game().back();
    EXPECT_EQ(game().screen(), "LevelSelect");

    // The win alone is worth nine finds at 100, so 900 points and 9 coins, and both must still be
    // there after a new start.
    start();
    EXPECT_EQ(game().store()["level0"], 900);
    EXPECT_EQ(Root::numTokens(), coins + 9);
}

TEST_F(FreePlay, TheResultOfABonusRoundTellsTheBestThatIsKept) {
    // The win before the round stores 900. An attempt that beats the best before it has a new best, unless the round
    // takes the score below what the win stored.
    const struct {
        int level;
        // Four misses in the bonus round cost two penalties of 50, which takes 900 down to 800.
        int misses;
        const char* scoreLine;
    } attempts[] = {{0, 4, "Score: 800 / Best Score: 900"}, {1, 0, "Score: 900 - New Highscore!"}};
    store("levelsPlayed", 1);
    store("levelsUnlocked", 1);
    start();
    for (const auto& [level, misses, scoreLine] : attempts) {
        SCOPED_TRACE(scoreLine);
        enterFreePlay("normal", "normal", level);
        player().begin();
        player().find();
        player().enterBonusRound();
        player().miss(misses);
        player().reachResult();
        EXPECT_TRUE(showsText(scoreLine));
        EXPECT_EQ(game().store()["level" + std::to_string(level)], 900);
        player().press("Main Menu");
    }
}

TEST_F(FreePlay, ALostLevelStillPaysAndCanBeTriedAgain) {
    start();
    const int coins = Root::numTokens();
    enterFreePlay("normal");
    player().begin();
    player().find(3);
    // The time must run out between 237 and 240 seconds of waiting, not sooner.
    game().wait(237);
    EXPECT_FALSE(showsText("Time is up!"));
    EXPECT_TRUE(game().waitFor({.text = "Time is up!"}, 3));
    player().reachResult();
    EXPECT_TRUE(showsText("Level Failed"));
    // Three finds make 300 points and pay 3 coins although the level is lost, but it does not
    // count as played.
    EXPECT_EQ(Root::numTokens(), coins + 3);
    EXPECT_EQ(Root::inst->levelsPlayed, 0);

    game().back();
    player().press("Try Again");
    player().begin();
    EXPECT_EQ(player().score(), 0);
    EXPECT_EQ(player().asked().size(), 9u);
}

TEST_F(FreePlay, TheNextLevelIsSoldAtTheResultAndTheVideoTriplesTheCoins) {
    start();
    Root::setNumTokens(100);
    enterFreePlay("easy");
    player().win();
    game().tapOn({.name = "3xBonus"});
    // The win pays 9 and the video adds three times that, 27, on top of it.
    EXPECT_TRUE(game().waitUntil([] { return Root::numTokens() == 100 + 9 + 27; }));

    player().press("Next Level");
    player().press("Buy");
    EXPECT_TRUE(game().waitFor({.text = "2/", .within = "GamePanel"}));
    EXPECT_EQ(Root::inst->levelsUnlocked, 1);
    EXPECT_EQ(Root::inst->levelsPlayed, 1);
}

TEST_F(FreePlay, WhereLevelsCostNothingAWinOpensTheNext) {
    setConfig("//lock_levels", "false");
    start();
    enterFreePlay("easy");
    player().win();
    // No Buy comes between this press and the second level.
    player().press("Next Level");
    EXPECT_TRUE(game().waitFor({.text = "2/", .within = "GamePanel"}));
}

TEST_F(FreePlay, WithCoinsOffAWinIsRecordedAtOnceAndHintsAreFree) {
    setConfig("//lock_mode", "none");
    start();
    enterFreePlay("easy");
    player().begin();
    EXPECT_FALSE(showsText("HINTS"));
    player().win();
    EXPECT_FALSE(showsText("Coins"));
    player().press("Main Menu");

    // The win shows in the new run by level 1 being open to choose, as there are no coins to tell
    // it by.
    start();
    EXPECT_EQ(Root::numTokens(), 0);
    player().chooseFreePlay("easy", "normal", 1);
}

TEST_F(FreePlay, TheLastLevelLeadsToTheCelebration) {
    start();
    enterFreePlay("easy", "normal", Root::inst->num_levels - 1);
    player().win();
    EXPECT_FALSE(showsText("Main Menu"));
    player().press("Continue");
    EXPECT_EQ(game().screen(), "CampaignComplete");
}

TEST_F(FreePlay, PracticeAsksForEachItemInThreeLooksAndPointsAtIt) {
    keepItems(4);
    start();
    player().chooseFreePlay("training", "", 0);
    player().begin();
    const auto asked = player().asked();
    // at(0) throws on an empty list, so a practice that asks for nothing fails here.
    EXPECT_THAT(asked, testing::AllOf(testing::SizeIs(3), testing::Each(asked.at(0))));
    EXPECT_FALSE(shows("HintButton"));

    // The wobble swings through zero, so a single look can miss it; the wait below keeps looking
    // until one catches it.
    const auto wobbles = [&] { return game().find({.name = asked[0], .within = "Scene"})->node->rotation() > 0; };
    game().wait(5);
    EXPECT_FALSE(wobbles());
    EXPECT_TRUE(game().waitUntil(wobbles, 1.5));

    player().win();
    EXPECT_TRUE(showsText("Good Job!"));
    EXPECT_TRUE(showsText("Score: 200"));
    EXPECT_EQ(Root::numTokens(), 2);
}

TEST_F(FreePlay, ItemsThatAreAlwaysAskedAreAmongTheNine) {
    const auto names = keepItems(20, 3);
    start();
    // A blind draw of 9 out of 20 would hold all three about once in 14 tries, so one attempt
    // could pass by luck, while four in a row hardly can.
    for (int attempt = 0; attempt < 4; ++attempt) {
        enterFreePlay("easy");
        player().begin();
        EXPECT_THAT(player().asked(), testing::IsSupersetOf(names.end() - 3, names.end()));
    }
}

} // namespace
