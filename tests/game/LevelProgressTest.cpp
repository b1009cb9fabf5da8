/*
 * Checks how the campaign's levels, the player's position and the free play counters are created,
 * saved and restored. Calling start() a second time acts as a restart, so what is read afterwards
 * must have come through the store. Progress is kept in one of two places, depending on whether
 * the game offers one art set or several, and tests that write a save by hand first choose the
 * single set. Damaged or outdated saves are replaced or repaired during the start.
 */
#include "game/Root.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/OneArtSet.hpp"

namespace game {
namespace {

using nlohmann::json;
using vo::LevelVO;

class LevelProgressTest : public support::GameTest {
protected:
    static Root& root() { return *Root::inst; }
    void useOneArtSet() { replaceFile(support::artSetListFile, support::oneArtSet); }

    // Builds a level as it stands in the save, with the fields that a usable record needs.
    static json record(const char* mode, const char* difficulty, bool played = false, int highScore = 0) {
        return {{"playmode", mode},
                {"difficulty", difficulty},
                {"played", played},
                {"highScore", highScore},
                {"canPlayAgain", true}};
    }
};

TEST_F(LevelProgressTest, ANewCampaignHasTwoHundredLevelsOfWhichTheFirstIsOpen) {
    start();
    std::map<std::string, int> counts;
    std::vector<int> open, bonus;
    for (const LevelVO& level : root().mapLevels) {
        // The suffix keeps the difficulty "normal" apart from the play mode "normal", as both are
        // counted in one map.
        ++counts[level.difficulty + " difficulty"];
        ++counts[level.playmode];
        if (!level.locked)
            open.push_back(level.idx);
        if (level.playmode == "bonus")
            bonus.push_back(level.idx);
    }
    // The three difficulties add up to 200, and so do the five play modes, so each level has one
    // of both.
    const std::map<std::string, int> expected = {{"easy difficulty", 82}, {"normal difficulty", 66},
                                                 {"hard difficulty", 52}, {"normal", 75},
                                                 {"random", 62},          {"text", 23},
                                                 {"bonus", 23},           {"silhouette", 17}};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(open, std::vector{0});
    EXPECT_THAT(bonus, testing::ElementsAre(3, 11, 20, 29, 37, 44, 51, 61, 68, 74, 80, 91, 96, 106, 116, 124, 132, 141,
                                            151, 161, 169, 180, 191));
}

TEST_F(LevelProgressTest, ProgressSurvivesARestartInEitherStore) {
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single);
        if (single) {
            useOneArtSet();
            // Clears what the first pass saved for several sets, so the second cannot read it by
            // mistake.
            store("bundles_arr", nullptr, "bundles");
        }
        start();
        ASSERT_EQ(root().playerMapLevel, 0);
        root().mapLevels[1].highStars = 2;
        root().mapLevels[3].canPlayAgain = false;
        root().saveMapLevels();
        root().saveLevelsPlayed(2);
        root().saveLevelsUnlocked(3);
        // With several sets the later 4 replaces the 5; with one set the position does not go back
        // and stays at 5. In both, 200 is ignored, being one past the last index, 199.
        for (const int level : {5, 4, 200})
            root().advancePlayerLevel(level);
        const std::vector<LevelVO> campaign = root().mapLevels;

        start();
        // Compares whole levels, so the changed stars and the cleared flag must both have come
        // back.
        EXPECT_EQ(root().mapLevels, campaign);
        EXPECT_EQ(root().levelsPlayed, 2);
        EXPECT_EQ(root().levelsUnlocked, 3);
        EXPECT_EQ(root().playerMapLevel, single ? 5 : 4);
        // The list lies in the main store only when there is a single set.
        EXPECT_EQ(game().store().contains("mapLevels_arr"), single);
    }
}

TEST_F(LevelProgressTest, AnUnusableListCountsAsAbsentAndThePositionStaysInsideTheList) {
    useOneArtSet();
    const json good = record("text", "hard");
    // An empty list, a value that is no list, and a list with one bad entry, play mode or
    // difficulty are discarded whole, and a new campaign of 200 takes their place. Three good
    // records are kept as they are.
    const std::pair<json, int> cases[] = {{json::array(), 200},
                                          {"levels", 200},
                                          {json::array({good, 7}), 200},
                                          {json::array({good, record("sideways", "easy")}), 200},
                                          {json::array({good, record("text", "brutal")}), 200},
                                          {json::array({good, good, good}), 3}};
    for (const auto& [list, length] : cases) {
        store("mapLevels_arr", list);
        // Far beyond either length, so it must be drawn back to the last index: 199 for a new
        // campaign, 2 for the list of three.
        store("playerLevel", 500);
        start();
        EXPECT_EQ(root().numAutoLevels, length) << list;
        EXPECT_EQ(root().playerMapLevel, length - 1) << list;
    }
}

TEST_F(LevelProgressTest, RepairsASaveThatMarksTheLevelsAheadAsPlayed) {
    useOneArtSet();
    for (const int scoreAtPlayer : {0, 40}) {
        const json ahead = record("normal", "easy", true);
        // All four levels claim to be played while the player stands at index 1. Those behind keep
        // the mark, those ahead lose it, and the one at the player keeps it only with a score
        // above zero.
        store("mapLevels_arr", json::array({ahead, record("normal", "easy", true, scoreAtPlayer), ahead, ahead}));
        store("playerLevel", 1);
        start();
        // Read from the store, not from the levels in memory, to show that the repair is saved as
        // well.
        const json saved = game().store()["mapLevels_arr"];
        std::vector<bool> played;
        for (const json& level : saved)
            played.push_back(level["played"]);
        EXPECT_THAT(played, testing::ElementsAre(true, scoreAtPlayer > 0, false, false));
    }
    EXPECT_TRUE(logged("Old version of SO. Fixing...."));
}

TEST_F(LevelProgressTest, TheFreePlayCountersStartFromTheConfiguration) {
    useOneArtSet();
    const auto startFresh = [this](const char* element, const char* value) {
        setConfig(element, value);
        // Removes the saved counters, since they would otherwise take precedence over the
        // configuration.
        store("levelsPlayed", nullptr);
        store("levelsUnlocked", nullptr);
        start();
        return std::pair(root().levelsPlayed, root().levelsUnlocked);
    };
    // The counters start one below the number of free levels, so 3 gives 2, and 0 stays 0 instead
    // of turning negative.
    EXPECT_EQ(startFresh("//num_free_levels", "3"), std::pair(2, 2));
    EXPECT_EQ(startFresh("//num_free_levels", "0"), std::pair(0, 0));
    const auto withoutCoins = startFresh("//lock_mode", "none");
    // With no lock the unlocked counter takes in the full number of levels, while the played one
    // still begins at 0.
    EXPECT_EQ(withoutCoins, std::pair(0, root().num_levels));
}

} // namespace
} // namespace game
