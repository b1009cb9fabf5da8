#include "game/utils/LocalStorage.hpp"

#include "game/Root.hpp"
#include "game/utils/StoredValues.hpp"
#include "game/vo/LevelVO.hpp"
#include "runtime/core/Files.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/TestPlayer.hpp"

namespace game::utils {
namespace {

using nlohmann::json;

class LocalStorageTest : public support::GameTest {
protected:
    static LocalStorage& storage() { return *LocalStorage::inst; }

    void lockEverything() { setConfig("//lock_playModes | //lock_difficulty | //lock_artGallery", "true"); }

    /// What the player would notice.
    static json state() {
        const LocalStorage& s = storage();
        return {{"sound", s.soundOn},
                {"coins", s.numTokens},
                {"spins", s.numSpins},
                {"hints", s.hintsLeft()},
                {"wheelOpen", s.isLotteryAvailable()},
                {"avatar", s.selectedAvatar},
                {"avatarLocks", s.avatarsLocks_arr},
                {"locks",
                 {s.isPlayModeLocked("text"), s.isPlayModeLocked("random"), s.isDifficultyLocked("hard"),
                  s.artGalleryLocked}},
                {"seen", {s.pinchHintSeen, s.galleryHintSeen()}},
                {"account", {s.torvUsername, s.torvPassword}}};
    }

    bool homeHolds(const std::string& text) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options.home))
            if (entry.is_regular_file() && runtime::core::readFile(entry).find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(LocalStorageTest, EveryChangeIsThereAfterARestart) {
    lockEverything();
    start();
    EXPECT_TRUE(storage().firstRun);
    EXPECT_EQ(state()["locks"], json({true, true, true, true}));

    storage().cacheSoundSwitch(false);
    storage().cacheNumTokens(70);
    storage().cacheNumSpins(2);
    storage().setHintsLeft(0);
    storage().recordLoterryAvailableDate();
    storage().unlockAvatar(4);
    storage().cacheSelectedAvatar(4);
    storage().unlockGameMode("text");
    storage().unlockDifficulty("hard");
    storage().unlockArtGallery();
    storage().turnOffPinchHint();
    storage().setGalleryHintSeen(true);
    storage().saveTorvUser("fern", "open sesame");
    const json before = state();
    EXPECT_EQ(before["locks"], json({false, true, false, false}));

    start();
    EXPECT_FALSE(storage().firstRun);
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(homeHolds("open sesame"));

    setConfig("//lock_mode", "none");
    start();
    EXPECT_EQ(storage().hintsLeft(), -1);
    EXPECT_FALSE(storage().isPlayModeLocked("random"));
}

TEST_F(LocalStorageTest, AValueOfTheWrongTypeCountsAsAbsent) {
    lockEverything();
    start();
    const json fresh = state();
    for (const json& wrong : {json{{"a", 1}}, json::array({1.5}), json(-1e300)}) {
        for (const char* key : {"soundOn", "numTokens", "numSpins", "hintsLeft", "loterryAvailDate", "selectedAvatar",
                                "avatarsLocks_arr", "playModesLocked", "difficultyLocked", "artGalleryLocked",
                                "pinchHintSeen", "galleryHintSeen", "torvUsername", "torvPassword", "level3"})
            store(key, wrong);
        start();
        EXPECT_EQ(state(), fresh) << wrong;
        EXPECT_EQ(storage().bestScore(3), 0);
    }
}

TEST_F(LocalStorageTest, AStoredCountStaysWithinWhatIsReadBack) {
    lockEverything();
    setConfig("//lock_hints", "true");
    start();
    constexpr int huge = std::numeric_limits<int>::max();
    storage().cacheNumTokens(huge);
    storage().cacheNumSpins(huge);
    storage().setHintsLeft(huge - 1);
    storage().saveLevelsPlayed(huge);
    storage().saveBestScore(2, huge);
    EXPECT_TRUE(storage().isMatch3Highscore(huge));

    start();
    const int most = largestStored<int>();
    const LocalStorage& s = storage();
    EXPECT_EQ(json({s.numTokens, s.numSpins, s.hintsLeft(), s.levelsPlayed, s.bestScore(2)}),
              json({most, most, most, most, most}));
    EXPECT_FALSE(storage().isMatch3Highscore(huge));
    EXPECT_EQ(storage().oldBestMatch3Score, most);
}

TEST_F(LocalStorageTest, AStoredCountAboveWhatIsReadBackReadsAsTheMostAndAWinKeepsIt) {
    setConfig("//lock_hints", "true");
    const int most = largestStored<int>();
    // As a player who edits the file may write them; a date that far off is no date.
    for (const std::string& stored : {std::to_string(most + 1), std::string("1e300"), std::string("1e309"),
                                      std::string("1.5E+400"), "1" + std::string(400, '0'), std::to_string(most)}) {
        SCOPED_TRACE(stored);
        for (const char* key : {"numTokens", "numSpins", "hintsLeft", "levelsPlayed", "levelsUnlocked", "playerLevel",
                                "totalSpins", "level3", "loterryAvailDate"})
            storeText(key, stored);
        clearLog();
        start();
        EXPECT_FALSE(logged("moved aside"));
        const LocalStorage& s = storage();
        EXPECT_EQ(json({s.numTokens, s.numSpins, s.hintsLeft(), s.levelsPlayed, s.levelsUnlocked, s.playerMapLevel,
                        s.totalSpins}),
                  json({most, most, most, most, most, most, most}));
        EXPECT_TRUE(s.isLotteryAvailable());
        EXPECT_EQ(storage().bestScore(3), most);
        EXPECT_EQ(vo::LevelVO::obj2VO({{"highScore", game().store()["level3"]}}).highScore, most);

        game().page("game");
        support::TestPlayer(game()).win();
        EXPECT_EQ(Root::numTokens(), most);
        start();
        EXPECT_EQ(storage().numTokens, most);
    }
}

TEST_F(LocalStorageTest, TakesOverTheStoreOfAnEarlierVersionAndHidesItsPassword) {
    store("numTokens", 7, "air.com.pellwick.mossvale");
    store("numTokens", 9, "zr_deduzovarodaX");
    store("numSpins", 0, "zr_deduzovarodaX");
    store("torvPassword", "open sesame", "zr_deduzovarodaX");
    start();
    EXPECT_EQ(storage().numTokens, 9);
    EXPECT_EQ(game().store("zr_deduzovarodaX")["numSpins"], 1);
    EXPECT_FALSE(homeHolds("open sesame") || logged("open sesame"));

    start();
    EXPECT_EQ(storage().torvPassword, "open sesame");
    storage().resetSavedData();
    EXPECT_EQ(game().store(), json({{"galleryHintSeen", false}, {"torvTutorialSeen", false}}));
    start();
    EXPECT_EQ(storage().torvPassword, "");
}

TEST_F(LocalStorageTest, OnlyABetterScoreCountsAndTheWheelOpensJustAfterItsDate) {
    start();
    EXPECT_EQ(storage().bestScore(2), 0);
    storage().saveBestScore(2, 500);
    EXPECT_EQ(storage().bestScore(2), 500);
    EXPECT_TRUE(storage().isPairsHighscore(2, 30, true) && storage().isPairsHighscore(2, 20, false) &&
                storage().isMatch3Highscore(10));
    for (const auto& [key, best] :
         {std::pair{"level2", 500}, {"pairs_arcade_level2", 30}, {"pairs_classic_level2", 20}, {"bestMatch3Score", 10}})
        EXPECT_EQ(game().store()[key], best) << key;

    storage().recordLoterryAvailableDate();
    game().skip(24 * 60 * 60);
    EXPECT_FALSE(storage().isLotteryAvailable());
    game().skip(0.001);
    EXPECT_TRUE(storage().isLotteryAvailable());
}

} // namespace
} // namespace game::utils
