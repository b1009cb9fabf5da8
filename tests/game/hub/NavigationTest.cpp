/*
 * Drives the game from screen to screen by events, by the back command, by keys and by taps, and
 * checks the name of the screen that is shown. The helpers run a frame after each step before they
 * read that name. Config's levelsMapMode decides whether playing leads to the map or to free play,
 * while Root's static fields carry the chosen difficulty, mode and levels along. Each test calls
 * start() before it navigates.
 */
#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/utils/Secret.hpp"
#include "runtime/input/Keyboard.hpp"
#include "tests/support/GameTest.hpp"

namespace game {
namespace {

class NavigationTest : public support::GameTest {
protected:
    /// Raises an event from the current screen, and gives the screen that is shown afterwards.
    std::string raise(std::string_view event, EventData data = {}) {
        Root::inst->currentScreen->dispatchEventWith(event, true, std::move(data));
        game().frame();
        return game().screen();
    }

    std::string back() {
        game().back();
        game().frame();
        return game().screen();
    }

    /// Taps the top edge, where the menu has no buttons.
    void tapCode(std::string_view code, double gap = 0.2) {
        // The points 239 and 240 lie on either side of the line between left and right, so the
        // taps also test where that line runs.
        for (const char side : code) {
            game().tap({side == 'L' ? 239.0 : 240.0, 2});
            game().wait(gap);
        }
    }
};

TEST_F(NavigationTest, LeadsThroughFreePlayAndBack) {
    using namespace std::string_literals;
    start();
    Config::inst->levelsMapMode = false;
    // The main menu is not waiting for a difficulty, so the event must leave it in place.
    EXPECT_EQ(raise(navigation::difficultySelected, "hard"s), "MainMenu") << "nobody has asked for a difficulty";
    EXPECT_EQ(raise(navigation::playGame, false), "GameDifficulty");
    EXPECT_EQ(raise(navigation::difficultySelected, "easy"s), "GamePlayMode");
    EXPECT_EQ(back(), "GameDifficulty");
    // Choosing again after going back must replace "easy", as the text "hard text" shows further
    // down.
    EXPECT_EQ(raise(navigation::difficultySelected, "hard"s), "GamePlayMode");
    EXPECT_EQ(raise(navigation::gamePlayModeSelected, "text"s), "LevelSelect");
    EXPECT_EQ(raise(navigation::gameLevelSelected, 4), "Game");
    EXPECT_EQ(Root::DIFFICULTY + " " + Root::GAME_PLAY_MODE, "hard text");

    // Goes from level 4 to level 5 without leaving the game screen, and in free play the map level
    // stays 0.
    EXPECT_EQ(raise(navigation::nextLevel), "Game");
    EXPECT_EQ(Root::CURRENT_GAME_LEVEL, 5);
    EXPECT_EQ(Root::inst->levelsPlayed, 5);
    EXPECT_EQ(Root::CURRENT_MAP_LEVEL, 0);
    EXPECT_EQ(back(), "LevelSelect");
    EXPECT_EQ(back(), "GamePlayMode");
    EXPECT_EQ(back(), "GameDifficulty");

    // With true as its data the event skips both choices. It sets "easy normal" over the earlier
    // "hard text", and back then leads straight to the menu.
    EXPECT_EQ(raise(navigation::playGame, true), "LevelSelect");
    EXPECT_EQ(Root::DIFFICULTY + " " + Root::GAME_PLAY_MODE, "easy normal");
    EXPECT_EQ(back(), "MainMenu");
}

TEST_F(NavigationTest, LeadsThroughTheCampaignAndBack) {
    start();
    Config::inst->levelsMapMode = true;
    EXPECT_EQ(raise(navigation::playGame, false), "Map");
    EXPECT_EQ(raise(navigation::gameLevelSelected, 7), "Game");
    EXPECT_EQ(Root::CURRENT_MAP_LEVEL, 7);
    // A campaign game counts in CURRENT_MAP_LEVEL and leaves the free play level at 0, the reverse
    // of free play.
    EXPECT_EQ(Root::CURRENT_GAME_LEVEL, 0);
    EXPECT_EQ(back(), "Map");
    EXPECT_EQ(raise(navigation::gameRestart), "Map");
    EXPECT_EQ(back(), "MainMenu");
    game().page("levels");
    EXPECT_EQ(game().screen(), "LevelSelect");
    EXPECT_EQ(raise(navigation::levels), "Map");
}

TEST_F(NavigationTest, TakesBackspaceForBackExceptWhileTypingAndOnIos) {
    start();
    game().page("difficulty");
    Root::USER_TYPE_INPUT_ON = true;
    // A result of true goes with a key that navigation leaves to the text field, and false with
    // one that it takes as back.
    EXPECT_TRUE(Keyboard::current().press(key::backspace));
    EXPECT_EQ(game().screen(), "GameDifficulty");
    Root::USER_TYPE_INPUT_ON = false;
    EXPECT_FALSE(Keyboard::current().press(key::backspace));
    EXPECT_EQ(game().screen(), "MainMenu");

    useDevice("iphone");
    start();
    game().page("difficulty");
    EXPECT_EQ(back(), "GameDifficulty");
}

TEST_F(NavigationTest, LeavesNothingBehindOfTheScreensThatItHasShown) {
    start();
    const auto tour = [&] {
        for (const char* page : {"map", "difficulty", "playMode", "levels", "credits", "mainMenu"}) {
            game().page(page);
            game().wait(0.3);
        }
        game().wait(5);
        return game().stats();
    };
    // The first tour may load things that stay for good, so the second is compared with it and not
    // with the state before.
    const auto first = tour();
    const auto second = tour();
    EXPECT_EQ(second.nodes, first.nodes);
    EXPECT_EQ(second.listeners, first.listeners);
    EXPECT_EQ(second.textureBytes, first.textureBytes);
}

TEST_F(NavigationTest, ObeysTapCodesOnTheMainMenuOnly) {
    store("numTokens", 70);
    start();
    // The same code that works further down has no effect here, because 0.6 seconds between the
    // taps is too slow.
    tapCode("RLRR", 0.6);
    EXPECT_EQ(game().screen(), "MainMenu");

    // Discards the sounds made so far, so that the count below covers the code's own.
    game().takeSounds();
    tapCode("RRLRRRRLRR");
    EXPECT_TRUE(utils::Secret::cheat);
    EXPECT_THAT(game().takeSounds(), testing::Contains("gameOverWon").Times(2));
    tapCode("RLRLLR");
    EXPECT_TRUE(game().shows({.text = "Game SCALE"}));
    tapCode("RRRLRRRLRR");
    // The 70 tokens stored before the start are what this code must have erased.
    EXPECT_FALSE(game().store().contains("numTokens"));
    tapCode("RLRR");
    EXPECT_EQ(game().screen(), "CampaignComplete");

    game().page("difficulty");
    tapCode("RLRR");
    EXPECT_EQ(game().screen(), "GameDifficulty");
}

} // namespace
} // namespace game
