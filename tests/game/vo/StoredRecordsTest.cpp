#include "game/vo/BundleVO.hpp"
#include "runtime/storage/Store.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game::vo {
namespace {

using nlohmann::json;
using runtime::storage::Store;

std::vector<LevelVO> campaign() {
    std::vector<LevelVO> levels = {{0, "normal", "easy"}, {1, "bonus", "hard"}, {2, "text", "normal"}};
    levels[0].locked = false;
    levels[0].played = true;
    levels[0].highScore = 1'234'567;
    levels[0].score = 99;
    levels[0].stars = 2;
    levels[0].highStars = 3;
    levels[1].canBeUnlocked = true;
    levels[1].canPlayAgain = false;
    // Not a mode the game knows, but one that a text must escape.
    levels[2].playmode = "say \"hi\" \\ \n é";
    return levels;
}

json expectedRecord(const LevelVO& level) {
    return {{"idx", level.idx},
            {"playmode", level.playmode},
            {"difficulty", level.difficulty},
            {"highScore", level.highScore},
            {"score", level.score},
            {"played", level.played},
            {"locked", level.locked},
            {"stars", level.stars},
            {"highStars", level.highStars},
            {"canBeUnlocked", level.canBeUnlocked},
            {"canPlayAgain", level.canPlayAgain}};
}

// The texts are written without JSON values; they must be exactly what the store would write for those values, so
// that comparing stored texts tells a change.
TEST(StoredRecordsTest, ACampaignsTextIsTheStoresTextOfItsRecords) {
    for (const std::string_view alias : {"", "com.example.Level"}) {
        SCOPED_TRACE(alias);
        json list = json::array();
        for (const LevelVO& level : campaign()) {
            list.push_back(expectedRecord(level));
            if (!alias.empty())
                list.back()["$type"] = alias;
        }
        EXPECT_EQ(LevelVO::listText(campaign(), alias), Store::textOf(list));
    }
    EXPECT_EQ(LevelVO::listText({}), "[]");
}

TEST(StoredRecordsTest, AnArtSetsTextIsTheStoresTextAndReadsBack) {
    BundleVO set(4, "autumn", "Autumn \"Leaves\"", "icon", "png", false, true, 0x112233, 0x445566, 0x778899,
                 BundleVO::DOWNLOADED, "https://example.com/autumn.zip", 17);
    set.playerMapLevel = 1;
    for (const bool withLevels : {false, true}) {
        SCOPED_TRACE(withLevels);
        set.mapLevels = withLevels ? campaign() : std::vector<LevelVO>{};
        const std::string text = set.storedText();
        const json stored = json::parse(text);
        EXPECT_EQ(Store::textOf(stored), text);
        EXPECT_EQ(stored["mapLevels_arr"].is_null(), !withLevels);

        const BundleVO back = BundleVO::convertObject2VO(stored);
        EXPECT_EQ(back.name, set.name);
        EXPECT_EQ(back.url, set.url);
        EXPECT_EQ(back.playerMapLevel, 1);
        // The odd mode is not one to play, so a list with it is dropped; the others read back whole.
        EXPECT_TRUE(back.mapLevels.empty());
        if (withLevels) {
            set.mapLevels.pop_back();
            EXPECT_EQ(BundleVO::convertObject2VO(json::parse(set.storedText())).mapLevels, set.mapLevels);
        }
    }
}

} // namespace
} // namespace game::vo
