/*
 * Walks through the menus as a player does, from the main menu over the choice pages to the level
 * grid, the mini games, the credits and the overlay previews. The tests set configuration,
 * manifest, stored values or device, start the game and then check which nodes show, where they
 * lie and what was stored. The main menu, the choice pages and the mini games page use one button
 * class, so the same helpers serve them all. Most steps wait until a page has settled, while the
 * tests of hurried input tap before it has.
 */
#include "game/Root.hpp"
#include "game/screens/LevelSelect.hpp"
#include "game/screens/MiniGames.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/Shapes.hpp"

#include <fstream>

namespace game::screens {
namespace {

using testing::ElementsAre;

class Menus : public support::GameTest {
protected:
    // Marks the pop-up as seen before any test starts the game, so that it does not come between
    // the tests and the menu.
    Menus() { store("infoPopUpSeen", true, "bundles"); }

    void choose(const std::string& id, const std::string& nextScreen) {
        game().tapOn({.className = "MainMenuButton", .name = id});
        ASSERT_TRUE(game().waitForScreen(nextScreen, 5)) << id;
        // The screen is already current at this point. The extra time lets its buttons come to
        // rest, so the next tap finds them in place.
        game().wait(2);
    }

    /// Makes the art set seem to have that many scenes.
    static void setSceneCount(int count) {
        // Starts at the present count, so only the missing scenes get a texture, each sharing the
        // one of bg0. Going from 35 to 17 adds nothing and just lowers the count. It works on the
        // running game, so it has to follow start.
        for (int scene = Root::inst->num_levels; scene < count; ++scene)
            Root::assets->addTexture("bg" + std::to_string(scene), Root::assets->getTexture("bg0"));
        Root::inst->num_levels = count;
    }

    // Sets the count before the page opens, so the grid is laid out for that many levels.
    void openGrid(int levels) {
        setSceneCount(levels);
        game().page("levels");
        game().wait(2);
    }

    // Keeps the order in which the buttons are found, so a comparison with ElementsAre checks
    // their order as well as their presence.
    std::vector<std::string> entries() {
        std::vector<std::string> ids;
        for (const auto& button : game().findAll({.className = "MainMenuButton"}))
            ids.push_back(button.name);
        return ids;
    }

    std::vector<drive::ListedNode> thumbnails() { return game().findAll({.className = "LevelButton"}); }

    // Puts the promotion inside the root element, just before its closing tag. The insertion
    // throws if that tag is not in the file. It has to run before start, which is when the game
    // takes up the configuration.
    void addCrossPromotion() {
        std::ifstream file(appFile(configFile));
        std::string config(std::istreambuf_iterator<char>(file), {});
        config.insert(config.find("</ui_config>"), R"(<cross_promotion include="true">
            <show_splash>true</show_splash><show_menu_button>true</show_menu_button><url>https://localhost/other</url>
        </cross_promotion>)");
        replaceFile(configFile, config);
    }

    static constexpr const char* configFile = "includes/ui/config.xml";
};

TEST_F(Menus, TheMainMenuShowsWhatTheEditionOffers) {
    start();
    EXPECT_THAT(entries(), ElementsAre("chooseGame", "play", "play_free", "minigames", "lottery", "more_games",
                                       "wallpapers", "glh"));

    // Three of the eight entries go: the lottery and the coin button along with the locks,
    // more_games and glh by the manifest. The wallpapers stay because a set is named.
    setConfig("//lock_mode", "none");
    useDevice("android-phone");
    options.manifest = "showMoreGamesButton,false;showGLHButton,false;wallpaperSet,abc";
    start();
    EXPECT_THAT(entries(), ElementsAre("chooseGame", "play", "play_free", "minigames", "wallpapers"));
    EXPECT_TRUE(game().shows({.text = "Wallpapers"}));
    EXPECT_FALSE(game().shows({.name = "coinsBtn"}));
    EXPECT_FALSE(game().shows({.className = "LinkButton"}));
}

TEST_F(Menus, TheMainMenuKeepsItsEntriesApartOnEveryScreen) {
    // The promotion and the extra button are switched on to test the menu at its fullest.
    addCrossPromotion();
    options.manifest = "showGLHButton,true";
    for (const support::Shape& shape : support::shapes) {
        SCOPED_TRACE(shape.name);
        options.device = shape.device();
        start();
        // Long enough for the splash to pass and the entries to reach their places. Bounds taken
        // earlier would be those of moving buttons.
        game().wait(6);
        std::vector<drive::ListedNode> parts = game().findAll({.className = "MainMenuButton"});
        parts.push_back(game().find({.name = "soundPanel"}).value());
        // Eight buttons and the sound panel at least, so a menu that failed to fill cannot pass
        // for one without overlaps.
        EXPECT_GE(parts.size(), 9u);
        // The inner loop starts after the outer one's entry, so each pair is compared once and no
        // part with itself.
        for (auto one = parts.begin(); one != parts.end(); ++one)
            for (auto other = one + 1; other != parts.end(); ++other)
                EXPECT_FALSE(one->bounds.intersects(other->bounds)) << one->name << " and " << other->name;
    }
}

TEST_F(Menus, TheSoundSwitchClicksOnlyWhenItTurnsOn) {
    start();
    for (const bool on : {false, true}) {
        // Drops the sounds made so far, so the count below is that of this tap alone. Sound is on
        // at first: the first tap turns it off in silence, the second turns it on with one click.
        game().takeSounds();
        game().tapOn({.className = "SoundButton"});
        EXPECT_EQ(game().store()["soundOn"], on);
        EXPECT_EQ(game().takeSounds().size(), on ? 1u : 0u);
    }
}

TEST_F(Menus, TheSplashHoldsTheMenuBackOnceARunAndIsSkippedWithoutItsPicture) {
    addCrossPromotion();
    start();
    EXPECT_TRUE(game().shows({.className = "CrossPromotionSplash"}));
    // The button's right edge lies left of the screen, so the menu is still wholly outside while
    // the splash shows.
    EXPECT_LT(game().find({.name = "minigames"})->bounds.right(), 0);
    game().wait(3);
    game().tapOn({.name = "cross_promotion"});
    game().wait(1);
    EXPECT_TRUE(logged("cxp_click_from_menu"));
    // Opens the menu a second time within the same run, when the splash must not return.
    game().page("mainMenu");
    EXPECT_FALSE(game().shows({.className = "CrossPromotionSplash"}));

    removeFile("includes/ui/cxp_splash.jpg");
    start();
    EXPECT_FALSE(game().shows({.className = "CrossPromotionSplash"}));
    // The menu must be usable at once, without a wait for a splash that never comes.
    choose("minigames", "MiniGames");
}

TEST_F(Menus, OnATallScreenTheSplashDrawsItsPictureOutToMeetTheExtraHeight) {
    const struct {
        const char* shape;
        /// Whether the picture's light reaches beyond it, above and below, over the height beyond 1.8 widths.
        bool reaches;
    } screens[] = {{"desktop", false}, {"android-phone", false}, {"tall-android", true}, {"tall-iphone", true}};
    addCrossPromotion();
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.shape);
        useDevice(screen.shape);
        const runtime::host::Device shape = options.device;
        // Half of the height beyond 1.8 widths goes to each side. A screen 400 wide and 800 high
        // has 80 more than its 720, so the light would reach 40 above the picture and 40 below.
        const double reach = screen.reaches ? (shape.height - 1.8 * shape.width) / 2 : 0;
        start(); // which leaves the splash in full view
        const auto picture = game().find({.texture = "cxp_splash", .within = "CrossPromotionSplash"});
        ASSERT_TRUE(picture.has_value());
        // The whole picture is shown across the width, in the middle, as on every shape.
        EXPECT_DOUBLE_EQ(picture->bounds.width, shape.width);
        // The gap above equals the gap below, which puts the picture in the middle.
        EXPECT_NEAR(picture->bounds.y, shape.height - picture->bounds.bottom(), 1);

        // Becomes the smallest rectangle around all the splash's images. The first image replaces
        // the empty start value, which could otherwise pull the union towards the origin.
        Rect drawn;
        for (const auto& image : game().findAll({.className = "Image", .within = "CrossPromotionSplash"}))
            drawn = drawn.empty() ? image.bounds : drawn.united(image.bounds);
        EXPECT_NEAR(drawn.y, picture->bounds.y - reach, 1);
        EXPECT_NEAR(drawn.bottom(), picture->bounds.bottom() + reach, 1);
        EXPECT_DOUBLE_EQ(drawn.width, shape.width);
        if (reach == 0)
            continue;
        // Halfway out, the row still shows the picture's light rather than only its ground.
        const Bitmap shot = game().capture();
        // Reads one row above the picture and one below, each halfway to the outer edge. A row of
        // one flat colour would have a spread of 0 between its least and greatest value, so the
        // spread tells light from bare ground.
        for (const double y : {picture->bounds.y - reach / 2, picture->bounds.bottom() + reach / 2}) {
            int least = 255;
            int most = 0;
            for (int x = 0; x < shot.width; ++x) {
                least = std::min<int>(least, shot.at(x, static_cast<int>(y))[1]);
                most = std::max<int>(most, shot.at(x, static_cast<int>(y))[1]);
            }
            EXPECT_GT(most - least, 6) << "row " << y;
        }
    }
}

TEST_F(Menus, OnlyTheFirstOfTwoQuickChoicesCounts) {
    start();
    game().tapOn({.name = "play_free"});
    // Taps the button's place straight after the first choice, before the page has changed. The
    // first choice must win, and the second must not even be logged.
    game().tap(game().find({.name = "minigames"})->bounds.centre());
    game().wait(4);
    EXPECT_EQ(game().screen(), "GameDifficulty");
    EXPECT_FALSE(logged("mainMenuButtonSelected > minigames"));
}

TEST_F(Menus, FreePlayLeadsThroughBothChoicesToTheGridAndBack) {
    start();
    choose("play_free", "GameDifficulty");
    choose("hard", "GamePlayMode");
    choose("text", "LevelSelect");
    EXPECT_EQ(Root::DIFFICULTY, "hard");
    EXPECT_EQ(Root::GAME_PLAY_MODE, "text");

    // The close button retraces the two choices one page at a time, from the grid to the play mode
    // and then to the difficulty.
    for (const char* screen : {"GamePlayMode", "GameDifficulty"}) {
        game().tapOn({.name = "closeBtn"});
        ASSERT_TRUE(game().waitForScreen(screen, 5));
    }
    EXPECT_TRUE(logged("gamePlayModeSelected > back"));

    // Training skips the choice of play mode and opens the grid directly. From there the back key
    // leads to the main menu and not to the difficulty page.
    choose("training", "LevelSelect");
    EXPECT_TRUE(Root::TRAINING_MODE);
    game().back();
    EXPECT_EQ(game().screen(), "MainMenu");
}

TEST_F(Menus, WhatIsLockedIsBoughtOnceAndStaysOpen) {
    for (const char* lock : {"//lock_difficulty", "//lock_playModes", "//lock_artGallery"})
        setConfig(lock, "true");
    store("numTokens", 400);
    // The last number is the balance left after the purchase. Coins carry over from one start to
    // the next, so 400 falls to 200, 100 and 50, and the rows must keep this order.
    const std::tuple<const char*, const char*, int> goods[]{
        {"difficulty", "hard", 200}, {"playMode", "text", 100}, {"mainMenu", "wallpapers", 50}};
    for (const auto& [page, id, balance] : goods) {
        SCOPED_TRACE(id);
        start();
        game().page(page);
        game().wait(2);
        // The position is kept because it is tapped again after the restart. Two taps in a row
        // must open one purchase dialog, not two.
        const Point button = game().find({.name = id})->bounds.centre();
        game().tap(button);
        game().tap(button);
        game().wait(1);
        ASSERT_EQ(game().findAll({.className = "TokensGenericUnlock"}).size(), 1u);
        game().tapOn({.text = "Buy", .within = "MenuButton"});
        game().wait(8);
        EXPECT_FALSE(game().shows({.className = "TokensGenericUnlock"}));
        EXPECT_EQ(game().store()["numTokens"], balance);

        start();
        game().page(page);
        game().wait(2);
        game().tap(button);
        // Allows a full second for the dialog to appear, as an immediate check could miss one that
        // opens late.
        EXPECT_FALSE(game().waitFor({.className = "TokensGenericUnlock"}, 1));
    }
}

TEST_F(Menus, ALockedChoiceTappedWhileThePageLeavesChangesNothing) {
    setConfig("//lock_difficulty", "true");
    start();
    choose("play_free", "GameDifficulty");
    // Taken while the page is at rest, since the buttons may move once a choice is made.
    const Point locked = game().find({.name = "normal"})->bounds.centre();
    game().tapOn({.name = "easy"});
    // A little over half a second after the choice, the page is still leaving. The late tap must
    // neither offer a purchase nor replace "easy".
    game().wait(0.55);
    game().tap(locked);
    EXPECT_FALSE(game().shows({.className = "TokensGenericUnlock"}));
    ASSERT_TRUE(game().waitForScreen("GamePlayMode", 5));
    EXPECT_EQ(Root::DIFFICULTY, "easy");
}

TEST_F(Menus, TheGridPlaysOpenLevelsSellsTheNextAndIgnoresTheRest) {
    store("numTokens", 100);
    start();
    // Follows start, as it changes the running game, and comes before the grid is opened.
    setSceneCount(4);
    choose("play_free", "GameDifficulty");
    choose("training", "LevelSelect");

    // The third level is neither open nor next for sale, so a tap on it does nothing. A press on
    // the first that is dragged away is no choice either, and the thumbnail must regain its full
    // alpha.
    game().tap(thumbnails()[2].bounds.centre());
    game().drag(thumbnails()[0].bounds.centre(), {240, 20}, 0.2);
    EXPECT_EQ(thumbnails()[0].alpha, 1);
    EXPECT_FALSE(game().shows({.className = "TokensLevelUnlock"}));

    game().tap(thumbnails()[1].bounds.centre());
    game().tapOn({.text = "Buy", .within = "MenuButton"});
    game().wait(8);
    const auto coin = game().find({.className = "SpinningCoin", .within = "LevelButton"});
    // With the second level bought, the coin that marks the one for sale has moved on to the
    // third.
    EXPECT_TRUE(coin && thumbnails()[2].bounds.contains(coin->bounds.centre()));
    game().tap(thumbnails()[1].bounds.centre());
    EXPECT_EQ(game().screen(), "Game");
    // Levels count from 0, so 1 is the second thumbnail, the one just bought.
    EXPECT_EQ(Root::CURRENT_GAME_LEVEL, 1);
}

TEST_F(Menus, TheGridPagesAndReopensOnTheNearestPageThatExists) {
    start();
    const auto swipe = [this](double distance) { game().drag({240, 400}, {240 + distance, 400}, 0.1); };
    openGrid(35);
    // A page holds 16 levels, so 35 make pages of 16, 16 and 3. The swipe back on the first page
    // and the third swipe forward have nowhere to go, and the grid must end on the last page.
    swipe(150);
    for (int page = 0; page < 3; ++page)
        swipe(-150);
    game().wait(1.5);
    ASSERT_EQ(thumbnails().size(), 3u);
    EXPECT_TRUE(game().shows({.text = "33"}));
    // The swipes begin and end on the grid, and none of them may count as a tap on a level.
    EXPECT_FALSE(logged("selectedLevel"));

    // The grid reopens on the page last seen if it still exists. With 35 levels that is the third,
    // with 3 thumbnails. With 17 it falls back to the second, with 1, and with 16 to the only
    // page, which is full.
    for (const auto& [levels, shown] : {std::pair{35, 3u}, {17, 1u}, {16, 16u}}) {
        openGrid(levels);
        ASSERT_EQ(thumbnails().size(), shown) << levels;
        // The first thumbnail must stand at the upper left, which shows that the page is in view
        // and not parked beside the screen.
        EXPECT_TRUE(Rect(0, 0, 120, 300).contains(thumbnails()[0].bounds.centre())) << levels;
    }
}

TEST_F(Menus, TheGridFitsATallScreen) {
    useDevice("tall-android");
    start();
    openGrid(16);
    for (const auto& thumbnail : thumbnails()) {
        EXPECT_GE(thumbnail.bounds.x, 0);
        EXPECT_LE(thumbnail.bounds.right(), options.device.width);
    }
}

/// One rule on every shape: the arrow to the next page stands at the right edge, in the gap between the rows that lies
/// nearest to half the screen's height, so that it lies on no thumbnail and a thumb reaches it.
TEST_F(Menus, TheGridsPageArrowStandsBetweenTheMiddleRowsOnEveryShape) {
    for (const support::Shape& shape : support::shapes) {
        options = shape.on(options);
        start();
        // 45 levels make three pages, so the first one has a next page but no previous one, and a
        // single arrow is expected.
        openGrid(45);
        const Rect screen(0, 0, options.device.width, options.device.height);
        std::vector<drive::ListedNode> arrows;
        // Icon buttons in the upper fifth of the screen are passed over, which leaves the arrow.
        for (const auto& button : game().findAll({.className = "IconButton"}))
            if (button.bounds.y > 0.2 * screen.height)
                arrows.push_back(button);
        ASSERT_EQ(arrows.size(), 1u) << shape.name;
        const Rect arrow = arrows.front().bounds;
        EXPECT_NEAR(arrow.right(), screen.right(), 1) << shape.name;

        std::vector<std::pair<double, double>> rows;
        for (const auto& thumbnail : thumbnails()) {
            // The overlap is shrunk by half a pixel on each side before it is tested, so edges
            // that touch or cross by less than a pixel do not count.
            EXPECT_TRUE(thumbnail.bounds.intersection(arrow).inflated(-0.5, -0.5).empty()) << shape.name;
            // A thumbnail opens a new row when its top differs by a pixel or more from that of the
            // latest row. This relies on the thumbnails being listed row by row.
            if (rows.empty() || std::abs(rows.back().first - thumbnail.bounds.y) >= 1)
                rows.emplace_back(thumbnail.bounds.y, thumbnail.bounds.bottom());
        }
        ASSERT_EQ(rows.size(), 4u) << shape.name;
        // Rows count from 0, so the arrow must fit between the bottom of the second row and the
        // top of the third.
        EXPECT_GE(arrow.y, rows[1].second - 0.5) << shape.name;
        EXPECT_LE(arrow.bottom(), rows[2].first + 0.5) << shape.name;
    }
}

TEST_F(Menus, TheMiniGamesPageListsWhatIsSwitchedOnAndReturnsToWhereThePlayerCameFrom) {
    setConfig("//showMenuAfterFirstRun", "true");
    start();
    choose("minigames", "MiniGames");
    EXPECT_THAT(entries(), ElementsAre("match3", "pairs"));
    game().back();
    ASSERT_TRUE(game().waitForScreen("MainMenu", 5));
    EXPECT_FALSE(logged("3rdPartyAdmenuInit"));

    setConfig("//pairs/@include", "false");
    // With the difficulty locked, the tap on "hard" opens the purchase dialog, whose own button
    // leads to the mini games. Closing that page must then return to the difficulty page and not
    // to the main menu.
    setConfig("//lock_difficulty", "true");
    start();
    game().page("difficulty");
    game().tapOn({.name = "hard"});
    game().tapOn({.text = "Mini Games", .within = "MenuButton"});
    ASSERT_TRUE(game().waitForScreen("MiniGames", 5));
    EXPECT_THAT(entries(), ElementsAre("match3"));
    game().tapOn({.name = "closeBtn"});
    EXPECT_TRUE(game().waitForScreen("GameDifficulty", 5));

    game().page("minigames");
    game().tapOn({.name = "match3"});
    game().wait(3);
    EXPECT_EQ(MiniGames::SELECTED_GAME, "match3");
    EXPECT_TRUE(logged("showScene called MiniGameWrapper"));
}

TEST_F(Menus, TheEndOfTheCampaignThanksThePlayerAndReturnsToTheMenu) {
    start();
    // Sends the event that ends the campaign from the current screen, which spares the test from
    // playing all the levels.
    Root::inst->currentScreen->dispatchEventWith(navigation::complete, true);
    game().wait(2.5);
    EXPECT_GT(game().findAll({.className = "StarParticle"}).size(), 50u);
    EXPECT_TRUE(game().waitFor({.text = "You completed all 200 levels!"}, 2));
    game().tapOn({.text = "Continue"});
    EXPECT_TRUE(game().waitForScreen("MainMenu", 10));
}

TEST_F(Menus, AChoicePageGoesBackEvenIfADialogOpensWhileItLeaves) {
    start();
    choose("play_free", "GameDifficulty");
    game().tapOn({.name = "closeBtn"});
    // The coin button is tapped while the page is already on its way out. The dialog does open,
    // but it must not stop the change to the main menu.
    game().tap(game().find({.name = "coinsBtn"})->bounds.centre());
    ASSERT_TRUE(game().waitFor({.className = "CoinsStatus"}, 0.3));
    EXPECT_TRUE(game().waitForScreen("MainMenu", 5));
}

TEST_F(Menus, TheCreditsShowTheirTextAndLeadBackToTheMenu) {
    setConfig("//credits/@include", "true");
    setConfig("//credits/content", "Made by hand");
    start();
    game().page("credits");
    EXPECT_TRUE(game().shows({.text = "Made by hand"}));
    game().back();
    EXPECT_EQ(game().screen(), "MainMenu");
}

TEST_F(Menus, EveryPreviewChangesNothingThatIsStoredAndTheBackKeyLeavesIt) {
    const struct {
        // The page name that opens the preview, followed by the class of the overlay it must show.
        const char* id;
        const char* overlay;
        /// A button that pays or charges for real.
        const char* press;
    } previews[]{{"quit", "QuitConfirmationOverlay", nullptr},
                 {"slotUnavail", "LotteryUnavailable", nullptr},
                 {"coinsInfo", "CoinsStatus", nullptr},
                 {"bundleSelect", "BundleSelectOverlay", nullptr},
                 {"unlockLev", "TokensLevelUnlock", "Buy"},
                 {"unlock", "TokensGenericUnlock", "Buy"},
                 {"story", "StoryOverlay", nullptr},
                 {"moreHints", "MoreHintsOverlay", nullptr},
                 {"gameOverlay", "InGameMenuOverlay", nullptr},
                 {"bonus", "BonusModeOverlay", nullptr},
                 {"gameOver", "GameOverOverlay", "Continue"},
                 {"gameHelp", "HelpOverlay", nullptr},
                 {"avatarSelect", "AvatarSelector", nullptr}};
    start();
    // Gives enough coins to press "Buy", so that an unchanged balance is not merely due to an
    // empty purse. The stored state is copied after this, so it includes the 500.
    Root::setNumTokens(500);
    const nlohmann::json stored = game().store();
    for (const auto& [id, overlay, press] : previews) {
        SCOPED_TRACE(id);
        game().page(id);
        ASSERT_TRUE(game().waitFor({.className = overlay}, 1));
        game().wait(2);
        if (press) {
            game().tapOn({.text = press, .within = overlay});
            game().wait(3);
            // The button that pays or continues must not lead out of the preview.
            EXPECT_EQ(game().screen(), "OverlayScreen");
        }
        // Compares the whole store, so a change to any stored value fails, not only one to the
        // coins.
        EXPECT_EQ(game().store(), stored);
        // Leaving by the back key also brings the game to the main menu, from which the next
        // preview is opened.
        game().back();
        game().wait(3);
        EXPECT_EQ(game().screen(), "MainMenu");
    }
}

} // namespace
} // namespace game::screens
