/*
 * Plays the card-pairs game through its menus, both arcade levels and the three difficulties, and
 * checks scores, coins, scene memory and failed loads. A test chooses a mode, waits for the deal
 * and then taps cards; cards() puts twins side by side, so that tapping down the list wins and
 * skipping entries makes a deliberate miss. useItems swaps the first scene's data in the asset
 * manager for tests that need particular pictures. The last two tests call the loader and the
 * rules directly.
 */
#include "game/minigames/LevelsLoader.hpp"
#include "game/minigames/pairs/Card.hpp"
#include "game/minigames/pairs/Rules.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/render/Texture.hpp"
#include "tests/game/minigames/MiniGameTest.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace game::minigames::pairs {
namespace {

using testing::ElementsAre;

class Pairs : public support::MiniGameTest {
protected:
    struct Item {
        std::string name;
        int width = 10;
        std::string attributes = "type='normal'";
    };

    void choose(const std::string& id) { game().tapOn({.className = "MainMenuButton", .name = id}); }

    /// Returns as the deal begins. The choice is "arcade" or a difficulty.
    void begin(const std::string& choice) {
        if (choice != PLAYMODE_ARCADE)
            choose(PLAYMODE_CLASSIC);
        choose(choice);
        awaitDeal();
    }

    void awaitDeal() { ASSERT_TRUE(game().waitFor({.className = "Card"})); }

    /// Those on the table, each beside its twin.
    std::vector<Card*> cards() {
        std::vector<Card*> found;
        for (const auto& listed : game().findAll({.className = "Card"}))
            found.push_back(static_cast<Card*>(listed.node));
        // Twins share an id, so after sorting the entries 2k and 2k + 1 are a pair; the tests
        // below rely on that.
        std::ranges::sort(found, {}, &Card::id);
        return found;
    }

    int facesShown() { return static_cast<int>(game().findAll({.texture = "card_front"}).size()); }
    void awaitPlay() {
        // all_of is true for an empty table as well, so the deal must have begun before this is
        // called.
        ASSERT_TRUE(game().waitUntil([this] { return std::ranges::all_of(cards(), &Card::touchable); }));
    }
    void tap(const Card* card) { game().tap(card->localToGlobal({})); }

    /// Turns the cards pair by pair, without waiting for any of them.
    void win() {
        awaitPlay();
        game().wait(3);
        for (const Card* card : cards())
            tap(card);
        ASSERT_TRUE(awaitResult());
    }

    /// Gives the first scene these items, each 100 high. One without a width has no picture.
    static void useItems(const std::vector<Item>& items) {
        std::string entries;
        std::string regions;
        // An item of width 0 gets a scene entry but no region in the atlas. The regions may
        // overlap at the origin, since names and sizes are what counts; the bitmap is 400 wide, so
        // widths up to that fit.
        for (const Item& item : items) {
            entries += fmt::format("<item name='{}' {}/>", item.name, item.attributes);
            if (item.width > 0)
                regions +=
                    fmt::format("<SubTexture name='{}' x='0' y='0' width='{}' height='100'/>", item.name, item.width);
        }
        using runtime::assets::parseXml;
        Root::assets->addXml("sceneData", parseXml("<scenes><scene name='0'>" + entries + "</scene></scenes>"));
        const auto atlas = parseXml("<TextureAtlas>" + regions + "</TextureAtlas>");
        Root::assets->addTextureAtlas(
            "scene0", make<runtime::assets::TextureAtlas>(make<Texture>(Bitmap(400, 100)), atlas->document_element()));
    }
};

// Three pairs at 3 points give 9 on the first level, and 9 rounds to 1 coin. Four pairs at 5 give
// 20 on the second, which equals the stored best and so is no new highscore; it pays 2 coins, and
// the video adds 3 * 2 = 6, for 11 + 2 + 6 = 19.
TEST_F(Pairs, ArcadeLevelsGrowAndPayAndTheLastOffersNoNext) {
    store("pairs_arcade_level1", 20);
    start();
    Root::inst->num_levels = 2;
    Root::setNumTokens(10);
    game().page("minigames");
    game().tapOn({.name = "pairs"});
    begin(PLAYMODE_ARCADE);
    EXPECT_EQ(cards().size(), 6u);
    win();
    EXPECT_TRUE(showsText("Score: 9\nNew Highscore!"));
    EXPECT_TRUE(logged("Minigame memoryfinished 1 pairs_normal"));
    EXPECT_EQ(game().store()["pairs_arcade_level0"], 9);
    EXPECT_EQ(Root::numTokens(), 11);
    EXPECT_FALSE(logged("3rdPartyAdpairsRoundEnd"));
    EXPECT_FALSE(showsText("Change difficulty"));

    const Weak<Texture> firstScene = Root::assets->getTexture("bg0");
    press("Next Level");
    awaitDeal();
    game().wait(0.1);
    EXPECT_EQ(cards().size(), 8u);
    EXPECT_TRUE(game().shows({.texture = "bg1"}));
    EXPECT_FALSE(firstScene) << "a level that is over is kept in memory";
    win();
    EXPECT_TRUE(showsText("Score: 20\nYour Best Score: 20"));
    EXPECT_TRUE(logged("3rdPartyAdpairsRoundEnd"));
    EXPECT_FALSE(showsText("Next Level"));
    press("Earn 6");
    game().wait(5);
    EXPECT_EQ(game().store()["numTokens"], 11 + 2 + 6);

    press("Back to menu");
    EXPECT_EQ(game().screen(), "MiniGames");
    EXPECT_FALSE(Root::assets->getTextureAtlas("scene0") || Root::assets->getTextureAtlas("scene1"));
}

TEST_F(Pairs, TheDifficultiesShareABestScoreAndOnlyHardHasNoPreview) {
    useDevice("ipad");
    start();
    open("pairs");
    choose(PLAYMODE_CLASSIC);
    // The order matters: 250 from the first round is still the best when the second brings 60, and
    // the third beats it with 15 pairs at 50, so 750.
    const std::tuple<const char*, std::size_t, int, const char*> levels[]{
        {DIFFICULTY_NORMAL, 20, 20, "Score: 250\nNew Highscore!"},
        {DIFFICULTY_EASY, 12, 12, "Score: 60\nYour Best Score: 250"},
        {DIFFICULTY_HARD, 30, 0, "Score: 750\nNew Highscore!"}};
    for (const auto& [difficulty, count, faceUp, result] : levels) {
        choose(difficulty);
        awaitDeal();
        EXPECT_EQ(cards().size(), count);
        // The deal takes longer with more cards: for 20 of them the wait is 0.075 * 20 + 0.4 = 1.9
        // seconds before the faces are counted.
        game().wait(0.075 * count + 0.4);
        EXPECT_EQ(facesShown(), faceUp);
        EXPECT_LE(game().drawCalls(), mostDrawCalls);
        win();
        EXPECT_TRUE(showsText(result));
        game().wait(1);
        EXPECT_LE(game().findAll({.className = "MenuButton"}).back().bounds.bottom(), game().height());
        press("Change difficulty");
    }
}

// Two misses are made, but the first falls at a score of 0 and costs nothing. Ten pairs at 25 make
// 250; the second miss takes half of 25, which leaves 238 as shown.
TEST_F(Pairs, AMissCostsHalfAPairAndTurnsBothCardsBack) {
    start();
    open("pairs");
    begin(DIFFICULTY_NORMAL);
    game().wait(1);
    const std::vector<Card*> all = cards();
    tap(all[0]);
    EXPECT_FALSE(all[0]->concealed) << "the preview takes no touches";
    awaitPlay();

    const auto turn = [&](std::initializer_list<int> indices) {
        for (const int index : indices)
            tap(all[index]);
        game().wait(1.3);
    };
    turn({0, 2});
    EXPECT_TRUE(heard("pickupWrong"));
    turn({0, 0, 1});
    turn({2, 4, 6});
    EXPECT_EQ(facesShown(), 1) << "the third card begins the next pair";
    turn({7});

    // Two fingers on one card turn it once.
    game().down(1, all[2]->localToGlobal({}));
    // If the second finger counted as another turn, the card would be paired with itself or turned
    // back, and the match with its twin would fail.
    game().down(2, all[2]->localToGlobal({}));
    game().up(1);
    game().up(2);
    turn({3});
    win();
    EXPECT_TRUE(showsText("Score: 238\n"));
}

TEST_F(Pairs, TheBackKeyRetracesTheWayInAndFreesTheScene) {
    start();
    const Ref<Texture> thumbnail = Root::assets->getTexture("bg0");
    const auto expectClosed = [&] {
        EXPECT_TRUE(game().waitForScreen("MiniGames", 2));
        // The longer wait gives loading that was still under way at the key press time to end; it
        // must not bring the game back or leave its scene behind.
        game().wait(5);
        EXPECT_EQ(game().screen(), "MiniGames");
        EXPECT_EQ(Root::assets->getTexture("bg0"), thumbnail);
        EXPECT_FALSE(Root::assets->getTextureAtlas("scene0"));
    };
    open("pairs");
    game().back();
    expectClosed();

    open("pairs");
    begin(DIFFICULTY_EASY);
    for (const char* menu : {"PairGameDifficultySelect", "PairGamePlayModeSelect"}) {
        game().wait(0.5);
        game().back();
        EXPECT_TRUE(game().waitFor({.className = menu}, 2));
        EXPECT_THAT(cards(), testing::IsEmpty());
    }
    game().back();
    expectClosed();

    // After a pop-up the key is the host's again, here during the next preview.
    open("pairs");
    begin(DIFFICULTY_EASY);
    win();
    game().back();
    press("Change difficulty");
    choose(DIFFICULTY_EASY);
    awaitDeal();
    game().wait(0.5);
    game().back();
    expectClosed();
}

TEST_F(Pairs, ASceneWithFewPicturesDealsWhatItHas) {
    start();
    open("pairs");
    game().wait(1);
    // Replaces the scene after its own loading has had a second to finish. Hard asks for 15 pairs;
    // two pictures give two pairs at 50 points, so 100.
    useItems({{"a", 100}, {"b", 390}});
    begin(DIFFICULTY_HARD);
    EXPECT_EQ(cards().size(), 4u);
    win();
    EXPECT_TRUE(showsText("Score: 100\n"));
}

TEST_F(Pairs, ASceneThatDoesNotLoadLeadsBackWithAnAlert) {
    for (const auto& [file, level] : {std::pair{"scene_items/scene1.png", 1}, {"backgrounds/bg0.jpg", 0}}) {
        removeFile(std::string(setFolder) + file);
        start();
        open("pairs");
        if (level > 0) {
            begin(PLAYMODE_ARCADE);
            win();
            press("Next Level");
        }
        EXPECT_TRUE(game().waitFor({.className = "Alert"}, 2)) << file;
        EXPECT_EQ(game().screen(), "MiniGames");
    }
}

TEST_F(Pairs, TheLoaderPrefersSquarePicturesAndNeverNarrowsItsWindow) {
    start();
    useItems({{"wide", 300},
              {"edge", 120},
              {"square", 100, "type='always'"},
              {"narrow", 80, "type='foreground'"},
              {"nearly", 110},
              {"unpictured", 0},
              {"ghost", 100, "type='ghost'"},
              {"scenery", 100, "type='background'"},
              {"roaming", 100, "type='normal' multiLocation='true'"}});
    LevelsLoader loader;
    const auto names = [&](int count) {
        std::vector<std::string> found;
        for (const Texture* picture : loader.parseItems(count))
            found.push_back(picture->name());
        return found;
    };
    // Width over height is 1.0 for square, 1.1 for nearly, 1.2 for edge, 0.8 for narrow and 3.0
    // for wide. Asking for 3 widens the accepted range to take in 0.8 and 1.2, and the next
    // request for 1 still gets them. What lies in the range is returned in scene order, even
    // beyond the count.
    EXPECT_THAT(names(1), ElementsAre("square", "nearly"));
    EXPECT_THAT(names(3), ElementsAre("edge", "square", "narrow", "nearly"));
    EXPECT_THAT(names(1), ElementsAre("edge", "square", "narrow", "nearly"));
    EXPECT_THAT(names(24), ElementsAre("wide", "edge", "square", "narrow", "nearly"));
}

TEST(PairsRules, ArcadeStopsGrowingAndHalfCoinsRoundUp) {
    for (const auto& [level, best] : {std::pair{0, 9}, {8, 800}, {11, 1320}, {12, 1440}, {199, 1440}}) {
        // Hard has no preview in classic play, yet showAtStart is true here: in arcade mode the
        // difficulty passed does not decide it.
        const Rules rules = Rules::of(PLAYMODE_ARCADE, level, DIFFICULTY_HARD);
        EXPECT_EQ(rules.pairs() * rules.scoreIncrement, best) << level;
        EXPECT_TRUE(rules.showAtStart);
    }
    // One coin for ten points, rounded: 2.4 becomes 2 and 2.5 becomes 3.
    EXPECT_EQ(coinsFor(24), 2);
    EXPECT_EQ(coinsFor(25), 3);
}

} // namespace
} // namespace game::minigames::pairs
