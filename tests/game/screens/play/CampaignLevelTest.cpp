/*
 * Plays campaign levels to their end and checks what is kept: score, stars, coins and the player's
 * place on the map. A level is won at its ninth find, which is stored at once, while a timed level
 * can go on to a bonus round that adds to the result. The tests therefore break off at many
 * points, by the back key, the menu, a restart or a copy of the home folder, and read the records
 * again after start(). Several count the writes to the stores, to show that a win is not stored in
 * pieces.
 */
#include "runtime/storage/Stores.hpp"
#include "tests/game/screens/play/PlayTest.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace {

namespace fs = std::filesystem;

class CampaignLevel : public support::PlayTest {
protected:
    struct WriteCounter : runtime::core::Owner {
        int writes = 0;
    };

    /// Counts the writes to the stores from now on.
    void countWrites(WriteCounter& counter) {
        runtime::storage::Stores::current().writing.connect({&counter, [&counter] { ++counter.writes; }});
    }

    runtime::core::Point avatar() { return game().find({.className = "Player"}).value().node->position(); }

    /// Plays `level` up to its ninth find, counting the writes from its start.
    void findTheNineOf(int level, WriteCounter& counter) {
        enterCampaign(level);
        player().begin();
        countWrites(counter);
        player().find();
    }
};

// Indices count from 0, so this level is shown as "1/200".
constexpr int easyLevel = 0;
// Played once, without a score or stars, and moves the player on however it ends.
constexpr int bonusLevel = 3;
// Has a time limit and can be lost, and its ninth find opens the way to a bonus round.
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
    // Nine finds make 900 and the four misses take 25 each, which leaves 800, one star and two
    // empty ones.
    player().find(2);
    player().miss(4);
    player().win();
    EXPECT_TRUE(showsText("Score: 800 / Best Score: 900"));
    EXPECT_EQ(game().findAll({.texture = "star_empty"}).size(), 2u);
    player().press("Continue");

    start();
    const auto& level = record(easyLevel);
    EXPECT_TRUE(level.played);
    // The record holds the last attempt beside the best one: the 800 replaces the score but not
    // the 900, and one star does not replace three.
    EXPECT_THAT((std::array{level.score, level.highScore, level.stars, level.highStars}),
                testing::ElementsAre(800, 900, 1, 3));
    EXPECT_EQ(Root::inst->playerMapLevel, 1);
    // A coin for every 100 points, in both attempts: 9 and then 8.
    EXPECT_EQ(Root::numTokens(), 17);
}

TEST_F(CampaignLevel, AWinIsStoredWholeInOneWriteBeforeItsPreviewWhichTheBackKeyEnds) {
    // The second pass wins the same level again on what the first has stored, so the balance is
    // read anew each time.
    for (const bool leaveByBack : {true, false}) {
        SCOPED_TRACE(leaveByBack ? "back" : "quit");
        start();
        const int balance = Root::numTokens();
        enterCampaign(easyLevel);
        player().begin();
        player().find();
        WriteCounter counter;
        countWrites(counter);
        ASSERT_TRUE(game().waitFor({.className = "Game3DControlPanel"}));
        // By the time the preview appears the win is in the stores and its coins are paid. Neither
        // waits for the player to leave the preview.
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
    // The stars read 1 although the level was never won, so `played` is what tells a win.
    EXPECT_EQ(record(timedLevel).stars, 1);
    EXPECT_EQ(Root::inst->playerMapLevel, timedLevel);
}

TEST_F(CampaignLevel, TheBonusRoundDealsGrowingScreensUntilTheItemsRunOut) {
    // Nine of the 14 items go into the level and five are left for the round, dealt as 1, 2 and 2.
    keepItems(14);
    start();
    enterCampaign(timedLevel);
    player().begin();
    player().find();
    // After a suspend, 250 seconds and the back key the round can still be entered and played
    // until its items run out.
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
    // Nine finds at 100 and five in the round at 200 make 1900.
    EXPECT_EQ(record(timedLevel).score, 900 + 5 * 200);
    EXPECT_EQ(record(timedLevel).stars, 3);
}

// The ninth find wins the level, and its one write keeps the win whatever becomes of the bonus round. A copy of the
// home, taken while the game runs, is what a kill at that moment leaves.
TEST_F(CampaignLevel, AWinIsKeptHoweverItsBonusRoundIsLeft) {
    enum class Way { back, menu, kill };
    struct Case {
        std::string name;
        Way way;
        bool inRound;
    };
    const Case cases[] = {{"back key", Way::back, true},
                          {"menu", Way::menu, true},
                          {"kill during the notice", Way::kill, false},
                          {"kill during the round", Way::kill, true}};
    const support::TemporaryFolder homes;
    for (const auto& [name, way, inRound] : cases) {
        SCOPED_TRACE(name);
        // Each case has a home of its own, so none starts with the win of the one before. The path
        // is set first because store() and start() work on it.
        options.home = homes / name;
        store("pinchHintSeen", true);
        store("infoPopUpSeen", true, "bundles");
        start();
        const int balance = Root::numTokens();
        WriteCounter counter;
        findTheNineOf(timedLevel, counter);
        EXPECT_EQ(counter.writes, 1);
        ASSERT_TRUE(game().waitFor({.className = "BonusModeOverlay"}));
        if (inRound) {
            player().enterBonusRound();
            player().find(1);
            // The find in the round counts 200 on the screen, yet the record below stays at 900: a
            // round that is left adds nothing.
            EXPECT_EQ(player().score(), 900 + 200);
        }

        // Stays empty for a kill, where no walk was seen that the restarted map could be compared
        // with.
        std::optional<runtime::core::Point> resting;
        if (way == Way::kill) {
            fs::copy(options.home, options.home.string() + " killed", fs::copy_options::recursive);
            // The next start() opens the copy, so whatever the running game does after this moment
            // does not count.
            options.home += " killed";
        } else {
            if (way == Way::back) {
                game().back();
            } else {
                openMenu();
                player().press("End Game");
            }
            ASSERT_TRUE(game().waitForScreen("Map"));
            // The avatar walks on to the next level.
            game().wait(5);
            resting = avatar();
        }

        start();
        const auto& level = record(timedLevel);
        EXPECT_TRUE(level.played);
        EXPECT_THAT((std::array{level.score, level.highScore, level.stars, level.highStars}),
                    testing::ElementsAre(900, 900, 1, 1));
        EXPECT_EQ(Root::inst->playerMapLevel, timedLevel + 1);
        EXPECT_EQ(Root::numTokens(), balance + 9);
        player().leaveMainMenuBy("Play Campaign");
        ASSERT_TRUE(game().waitForScreen("Map"));
        game().wait(1);
        // One star on the map, where no other level has any.
        EXPECT_EQ(game().findAll({.texture = "star_0", .within = "LevelStars"}).size(), 1u);
        EXPECT_FALSE(game().shows({.texture = "star_1", .within = "LevelStars"}));
        if (resting) {
            // After the restart the avatar stands where its walk had ended, without walking again.
            EXPECT_EQ(avatar(), *resting);
        }
    }
    // The running game has its home inside `homes`, which is destroyed at the end of this body,
    // before the fixture is torn down.
    stop();
}

// What the round adds comes in one more write; the coins of the points before it are not paid again, and the result
// shows the whole attempt as it always has.
TEST_F(CampaignLevel, TheEndOfTheBonusRoundAddsOnlyWhatTheRoundEarns) {
    struct Attempt {
        int finds;
        int misses;
        int score;
        int coins;
        std::array<int, 4> record; // score, best score, stars, best stars
        const char* scoreLine;
    };
    // A score that falls in the round takes back no coins and no best, and the result shows the best that is kept.
    const Attempt attempts[] = {{0, 4, 800, 9, {800, 900, 1, 1}, "Score: 800 / Best Score: 900"},
                                {2, 0, 1300, 13, {1300, 1300, 3, 3}, "Score: 1300 - New Highscore!"},
                                {1, 0, 1100, 11, {1100, 1300, 2, 3}, "Score: 1100 / Best Score: 1300"}};
    start();
    for (const auto& [finds, misses, score, coins, stored, scoreLine] : attempts) {
        SCOPED_TRACE(scoreLine);
        const int balance = Root::numTokens();
        WriteCounter counter;
        findTheNineOf(timedLevel, counter);
        ASSERT_TRUE(game().waitFor({.className = "BonusModeOverlay"}));
        EXPECT_EQ(counter.writes, 1);
        EXPECT_EQ(Root::numTokens(), balance + 9);
        player().enterBonusRound();
        player().find(finds);
        player().miss(misses);
        player().reachResult();
        // The first write came with the ninth find, the second with the end of the round, even
        // when the round added no coins.
        EXPECT_EQ(counter.writes, 2);
        EXPECT_TRUE(showsText(scoreLine));
        EXPECT_EQ(game().findAll({.texture = "star_empty", .within = "ThreeStarsRatingGFX"}).size(),
                  std::size_t(3 - stored[2]));
        EXPECT_EQ(Root::numTokens(), balance + coins);

        player().press("Continue");
        ASSERT_TRUE(game().waitForScreen("Map"));
        start();
        const auto& level = record(timedLevel);
        EXPECT_THAT((std::array{level.score, level.highScore, level.stars, level.highStars}),
                    testing::ElementsAreArray(stored));
        EXPECT_EQ(Root::numTokens(), balance + coins);
    }
}

TEST_F(CampaignLevel, TheBonusRoundDrainsFasterAndIsWonWhenItsTimeIsUp) {
    // The ninth find comes after so many seconds, and the round then lasts so long.
    const std::pair<double, double> cases[] = {{60, 311 * 0.09}, {230, 41 * 0.09}};
    start();
    for (const auto& [searched, round] : cases) {
        enterCampaign(timedLevel);
        player().begin();
        // The nine finds take the other 1.4 seconds, which puts the last of them at 60 or 230.
        game().wait(searched - 1.4);
        player().find();
        player().enterBonusRound();
        // The notice may come at most half a second to either side of the expected end: it is
        // absent now and due within one second.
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
    // Running out of time ends a bonus level as complete, where it would lose a timed one.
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
    // Restarts before Continue is pressed. The level can't be played again, so the step to the
    // next one must be stored as soon as its items run out.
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
    // After the last level Continue leads here instead of to the map.
    EXPECT_EQ(game().screen(), "CampaignComplete");
}

} // namespace
