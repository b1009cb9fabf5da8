/*
 * Checks what a player keeps between runs, by starting the game, changing or planting stored
 * values, and starting it again. Values are planted before start, because that is when the game
 * reads them, and results are read both from the storage object and from the stores themselves.
 * The tests cover restarts, wrong types, numbers out of range, stores under earlier names, and two
 * complete homes that must survive further play.
 */
#include "game/utils/LocalStorage.hpp"

#include "game/Root.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/utils/StoredValues.hpp"
#include "game/vo/LevelVO.hpp"
#include "runtime/core/Files.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/OneArtSet.hpp"
#include "tests/support/TestPlayer.hpp"

namespace game::utils {
namespace {

using nlohmann::json;

// Adds to the harness a snapshot of the player's state, a search through the files of the home,
// and a way to plant a whole home at once.
class LocalStorageTest : public support::GameTest {
protected:
    // Looks the instance up at each call, so that after another start a test reads the storage of
    // the new run.
    static LocalStorage& storage() { return *LocalStorage::inst; }

    // One path names three switches, joined with bars as an XPath union. The tests call this
    // before start, so that the locks hold from the first run.
    void lockEverything() { setConfig("//lock_playModes | //lock_difficulty | //lock_artGallery", "true"); }

    /// What the player would notice.
    static json state() {
        // Collects the values into one object that can be compared whole before and after a
        // restart. The flag firstRun is left out, since it rightly differs between the two runs.
        const LocalStorage& s = storage();
        return {{"sound", s.soundOn},
                {"coins", s.numTokens},
                {"spins", s.numSpins},
                {"hints", s.hintsLeft()},
                {"wheelOpen", s.isLotteryAvailable()},
                {"avatar", s.selectedAvatar},
                {"avatarLocks", s.avatarsLocks},
                {"locks",
                 {s.isPlayModeLocked("text"), s.isPlayModeLocked("random"), s.isDifficultyLocked("hard"),
                  s.artGalleryLocked}},
                {"seen", {s.pinchHintSeen, s.galleryHintSeen()}},
                {"account", {s.torvUsername, s.torvPassword}}};
    }

    // Searches the raw bytes of each file below the home, which finds a text only if it is stored
    // in the clear.
    bool homeHolds(const std::string& text) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options.home))
            if (entry.is_regular_file() && runtime::core::readFile(entry).find(text) != std::string::npos)
                return true;
        return false;
    }

    /// Puts a home of the form {"main": {key: value...}, "bundles": {...}} into the stores.
    void storeHome(const json& home) {
        // The name "main" belongs to the test data and is replaced by an empty store name; other
        // names are passed on as they are.
        for (const auto& [storeName, values] : home.items())
            for (const auto& [key, value] : values.items())
                store(key, value, storeName == "main" ? std::string() : storeName);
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
    // Closes the wheel until a later date, so the snapshot also proves that the date is kept.
    storage().recordLotteryAvailableDate();
    storage().unlockAvatar(4);
    storage().cacheSelectedAvatar(4);
    storage().unlockGameMode("text");
    storage().unlockDifficulty("hard");
    storage().unlockArtGallery();
    storage().turnOffPinchHint();
    storage().setGalleryHintSeen(true);
    storage().saveTorvUser("fern", "open sesame");
    const json before = state();
    // Only "random" was not unlocked, which shows that opening one play mode leaves the other
    // locked.
    EXPECT_EQ(before["locks"], json({false, true, false, false}));

    start();
    EXPECT_FALSE(storage().firstRun);
    EXPECT_EQ(state(), before);
    // The snapshot has just shown that the password is read back, so it is in the home, but not as
    // plain text.
    EXPECT_FALSE(homeHolds("open sesame"));

    // The configuration outranks the store: hints read as -1 in place of the saved 0, and "random"
    // is open although its lock was never lifted.
    setConfig("//lock_mode", "none");
    start();
    EXPECT_EQ(storage().hintsLeft(), -1);
    EXPECT_FALSE(storage().isPlayModeLocked("random"));
}

TEST_F(LocalStorageTest, AValueOfTheWrongTypeCountsAsAbsent) {
    lockEverything();
    start();
    // The state with nothing planted serves as the yardstick, so the defaults need not be repeated
    // here.
    const json fresh = state();
    // An object, a list and a number far below zero: the first two have the wrong type and the
    // third is no usable count or date, so each key must fall back to its default.
    for (const json& wrong : {json{{"a", 1}}, json::array({1.5}), json(-1e300)}) {
        // The keys must match the store letter for letter, odd spellings included, or the test
        // would plant values that nobody reads.
        for (const char* key : {"soundOn", "numTokens", "numSpins", "hintsLeft", "loterryAvailDate", "selectedAvatar",
                                "avatarsLocks_arr", "playModesLocked", "difficultyLocked", "artGalleryLocked",
                                "pinchHintSeen", "galleryHintSeen", "torvUsername", "torvPassword", "level3"})
            store(key, wrong);
        start();
        EXPECT_EQ(state(), fresh) << wrong;
        // Scores are not part of the snapshot, so the planted "level3" is checked by itself.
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
    // Asking also records: the score given here is the best one found after the restart.
    EXPECT_TRUE(storage().isMatch3Highscore(huge));

    start();
    const int most = largestStored<int>();
    const LocalStorage& s = storage();
    EXPECT_EQ(json({s.numTokens, s.numSpins, s.hintsLeft(), s.levelsPlayed, s.bestScore(2)}),
              json({most, most, most, most, most}));
    // The record now stands at the bound, and a score above the bound must not count as better, or
    // the same score would be a new record each time.
    EXPECT_FALSE(storage().isMatch3Highscore(huge));
    EXPECT_EQ(storage().oldBestMatch3Score, most);
}

TEST_F(LocalStorageTest, AStoredCountAboveWhatIsReadBackReadsAsTheMostAndAWinKeepsIt) {
    setConfig("//lock_hints", "true");
    // Must be less than the largest int, because most + 1 is computed below before it is turned
    // into text.
    const int most = largestStored<int>();
    // As a player who edits the file may write them; a date that far off is no date.
    for (const std::string& stored : {std::to_string(most + 1), std::string("1e300"), std::string("1e309"),
                                      std::string("1.5E+400"), "1" + std::string(400, '0'), std::to_string(most)}) {
        SCOPED_TRACE(stored);
        // Planted as raw text, since 1e309 and a one with 400 zeros exceed the range of a double,
        // about 1.8e308, and could not pass through a number unchanged.
        for (const char* key : {"numTokens", "numSpins", "hintsLeft", "levelsPlayed", "levelsUnlocked", "playerLevel",
                                "totalSpins", "level3", "loterryAvailDate"})
            storeText(key, stored);
        // Empties the log, so that the next check speaks of this start alone.
        clearLog();
        start();
        // A number that is too large must not cost the player the whole store; it is only held to
        // the bound.
        EXPECT_FALSE(logged("moved aside"));
        const LocalStorage& s = storage();
        EXPECT_EQ(json({s.numTokens, s.numSpins, s.hintsLeft(), s.levelsPlayed, s.levelsUnlocked, s.playerMapLevel,
                        s.totalSpins}),
                  json({most, most, most, most, most, most, most}));
        EXPECT_TRUE(s.isLotteryAvailable());
        EXPECT_EQ(storage().bestScore(3), most);
        // A level record reads its score by a path of its own, which has to apply the same bound.
        EXPECT_EQ(vo::LevelVO::obj2VO({{"highScore", game().store()["level3"]}}).highScore, most);

        game().page("game");
        // The count is already at the bound, so the coins of a win must neither overflow it nor
        // push it to a value that reads back differently.
        support::TestPlayer(game()).win();
        EXPECT_EQ(Root::numTokens(), most);
        start();
        EXPECT_EQ(storage().numTokens, most);
    }
}

TEST_F(LocalStorageTest, TakesOverTheStoreOfAnEarlierVersionAndHidesItsPassword) {
    // Two stores with different counts show which one is preferred: the 9 of the second wins over
    // the 7.
    store("numTokens", 7, "air.com.pellwick.mossvale");
    store("numTokens", 9, "zr_deduzovarodaX");
    store("numSpins", 0, "zr_deduzovarodaX");
    store("torvPassword", "open sesame", "zr_deduzovarodaX");
    start();
    EXPECT_EQ(storage().numTokens, 9);
    // The 0 planted above has become 1 in the same store, so the start both raises the spins and
    // writes them back.
    EXPECT_EQ(game().store("zr_deduzovarodaX")["numSpins"], 1);
    // The password was planted in plain text, so the start itself must have rewritten it, and
    // without putting it in the log.
    EXPECT_FALSE(homeHolds("open sesame") || logged("open sesame"));

    start();
    // The hidden form can be turned back into the password on a later run.
    EXPECT_EQ(storage().torvPassword, "open sesame");
    storage().resetSavedData();
    // Compares the whole store: after a reset just these two flags are left, both false.
    EXPECT_EQ(game().store(), json({{"galleryHintSeen", false}, {"torvTutorialSeen", false}}));
    // Another start must not fetch the old password again from the store taken over earlier.
    start();
    EXPECT_EQ(storage().torvPassword, "");
}

TEST_F(LocalStorageTest, OnlyABetterScoreCountsAndTheWheelOpensJustAfterItsDate) {
    start();
    EXPECT_EQ(storage().bestScore(2), 0);
    storage().saveBestScore(2, 500);
    EXPECT_EQ(storage().bestScore(2), 500);
    // These calls record a better score as well as report it. Arcade and classic keep separate
    // records, so 20 is a best score even after 30. The chain stops at the first false, and the
    // later scores would then not be stored.
    EXPECT_TRUE(storage().isPairsHighscore(2, 30, true) && storage().isPairsHighscore(2, 20, false) &&
                storage().isMatch3Highscore(10));
    for (const auto& [key, best] :
         {std::pair{"level2", 500}, {"pairs_arcade_level2", 30}, {"pairs_classic_level2", 20}, {"bestMatch3Score", 10}})
        EXPECT_EQ(game().store()[key], best) << key;

    storage().recordLotteryAvailableDate();
    // After exactly 86,400 seconds the wheel is still closed: the date itself does not count, and
    // one millisecond more opens it.
    game().skip(24 * 60 * 60);
    EXPECT_FALSE(storage().isLotteryAvailable());
    game().skip(0.001);
    EXPECT_TRUE(storage().isLotteryAvailable());
}

/// Homes as the game stores them today, written out in full: a change to what the game reads from a home, to the
/// keys or to the form of a record, shows here. The records of the levels carry the alias of their type that the
/// main store has always written.
constexpr const char* homeWithTwoArtSets = R"({
 "main": {"numTokens": 400, "numSpins": 2, "totalSpins": 3, "hintsLeft": 1, "selectedAvatar": 1,
          "avatarsLocks_arr": [false, false, true, true, true, true, true, true, true, true, true, true],
          "playModesLocked": ["text"], "difficultyLocked": ["hard"],
          "artGalleryLocked": true, "loterryAvailDate": 4102444800000, "loterryTime": 1748775000000, "level0": 500,
          "bestMatch3Score": 100, "pairs_arcade_level1": 50, "soundOn": false, "musicOn": true, "pinchHintSeen": true,
          "coinsHintSeen": true, "galleryHintSeen": true, "torvUsername": "wren@example.com"},
 "bundles": {"infoPopUpSeen": true, "bundles_arr": [
   {"auxColor": 5863955, "fileName": "", "fileSize": 0, "fontColor": 16777215, "icon": "mossvale_ico",
    "icon_type": "png", "id": "mossvale", "idx": 0, "isDefault": true, "levelsPlayed": 1, "levelsUnlocked": 1,
    "name": "Mossvale", "playerMapLevel": 1, "selected": true, "status": "unpacked", "themeColor": 8390223,
    "unpackFolder": "", "url": "", "mapLevels_arr": [
     {"canBeUnlocked": false, "canPlayAgain": true, "difficulty": "easy", "highScore": 500, "highStars": 1, "idx": 0,
      "locked": false, "played": true, "playmode": "normal", "score": 500, "stars": 1},
     {"canBeUnlocked": false, "canPlayAgain": true, "difficulty": "easy", "highScore": 0, "highStars": 0, "idx": 1,
      "locked": false, "played": false, "playmode": "normal", "score": 0, "stars": 0},
     {"canBeUnlocked": true, "canPlayAgain": false, "difficulty": "hard", "highScore": 0, "highStars": 0, "idx": 2,
      "locked": true, "played": false, "playmode": "text", "score": 0, "stars": 0}]},
   {"auxColor": 9187129, "fileName": "first_snow.zip", "fileSize": 17, "fontColor": 16777215,
    "icon": "first_snow_ico", "icon_type": "png", "id": "first_snow", "idx": 1, "isDefault": false,
    "levelsPlayed": 2, "levelsUnlocked": 1, "name": "First Snow", "playerMapLevel": 2, "selected": false,
    "status": "downloaded", "themeColor": 2051705, "unpackFolder": "",
    "url": "https://localhost:47615/vell-art-set-zips/first_snow.zip", "mapLevels_arr": [
     {"canBeUnlocked": false, "canPlayAgain": true, "difficulty": "normal", "highScore": 700, "highStars": 2,
      "idx": 0, "locked": false, "played": true, "playmode": "random", "score": 650, "stars": 1},
     {"canBeUnlocked": false, "canPlayAgain": true, "difficulty": "easy", "highScore": 300, "highStars": 1,
      "idx": 1, "locked": false, "played": true, "playmode": "silhouette", "score": 300, "stars": 1}]}]}})";

// With a single art set there is no store for bundles: the counters and the level records lie in
// the main store itself. The best score of the first level appears twice, as "level0" and as
// "highScore", and the two must agree.
constexpr const char* homeWithOneArtSet = R"({
 "main": {"numTokens": 250, "numSpins": 2, "hintsLeft": 3, "selectedAvatar": 2,
          "avatarsLocks_arr": [false, true, false, true, true, true, true, true, true, true, true, true],
          "levelsPlayed": 1, "levelsUnlocked": 2, "playerLevel": 1, "level0": 640, "mapLevels_arr": [
    {"$type": "com.kelvo.lumeno.vo.LevelVO", "canBeUnlocked": false, "canPlayAgain": true, "difficulty": "easy",
     "highScore": 640, "highStars": 2, "idx": 0, "locked": false, "played": true, "playmode": "normal", "score": 640,
     "stars": 2},
    {"$type": "com.kelvo.lumeno.vo.LevelVO", "canBeUnlocked": false, "canPlayAgain": true, "difficulty": "easy",
     "highScore": 0, "highStars": 0, "idx": 1, "locked": false, "played": false, "playmode": "normal", "score": 0,
     "stars": 0},
    {"$type": "com.kelvo.lumeno.vo.LevelVO", "canBeUnlocked": true, "canPlayAgain": true, "difficulty": "normal",
     "highScore": 0, "highStars": 0, "idx": 2, "locked": true, "played": false, "playmode": "bonus", "score": 0,
     "stars": 0}]}})";

TEST_F(LocalStorageTest, AHomeStoredTodayPlaysOnWithItsCoinsRecordsAndArtSets) {
    lockEverything();
    const json home = json::parse(homeWithTwoArtSets);
    // The home has to be complete before start, which would otherwise find a first run.
    storeHome(home);
    start();
    const LocalStorage& s = storage();
    EXPECT_EQ(json({s.numTokens, s.numSpins, s.totalSpins, s.hintsLeft(), s.selectedAvatar, s.soundOn, s.musicOn}),
              json({400, 2, 3, 1, 1, false, true}));
    EXPECT_TRUE(s.isPlayModeLocked("text") && s.isDifficultyLocked("hard") && s.artGalleryLocked);
    // The stored date of the wheel lies far ahead, so the wheel must still be closed.
    EXPECT_FALSE(s.isPlayModeLocked("random") || s.isDifficultyLocked("normal") || s.isLotteryAvailable());
    EXPECT_TRUE(s.pinchHintSeen && s.coinsHintSeen && s.galleryHintSeen());
    EXPECT_EQ(s.torvUsername, "wren@example.com");
    const bundles::BundlesManager& sets = *bundles::BundlesManager::inst;
    EXPECT_FALSE(sets.singleGame);
    EXPECT_EQ(json({sets.selectedBundle->id, sets.playerMapLevel(), sets.levelsPlayed(), sets.levelsUnlocked()}),
              json({"mossvale", 1, 1, 1}));
    // Compared whole, so merely starting the game must neither add, drop nor change a field.
    EXPECT_EQ(game().store("bundles"), home["bundles"]);

    // What was read goes out again whole when the player plays on: a level again, an avatar, a lesser score.
    game().page("game");
    support::TestPlayer(game()).win();
    storage().unlockAvatar(3);
    // The stored best is 100, so 90 must be refused and must not replace it.
    EXPECT_FALSE(storage().isMatch3Highscore(90));
    start();
    // The win may have added coins, so only a loss would be wrong.
    EXPECT_GE(storage().numTokens, 400);
    // Starts from the planted locks and opens index 3 alone: unlocking one avatar must write the
    // other eleven back unchanged.
    json locks = home["main"]["avatarsLocks_arr"];
    locks[3] = false;
    EXPECT_EQ(game().store()["avatarsLocks_arr"], locks);
    EXPECT_EQ(game().store()["pairs_arcade_level1"], 50);
    const json after = game().store("bundles")["bundles_arr"];
    const json& before = home["bundles"]["bundles_arr"];
    ASSERT_EQ(after.size(), 2u);
    // The art set that was not played has to come back with each field as it was.
    EXPECT_EQ(after[1], before[1]);
    for (const char* key : {"id", "selected", "status", "playerMapLevel", "levelsUnlocked"})
        EXPECT_EQ(after[0][key], before[0][key]) << key;
    // The win counts for the first level, and the check needs it to score more than the planted
    // 500.
    EXPECT_GT(after[0]["mapLevels_arr"][0]["highScore"], 500);
    for (const int level : {1, 2})
        EXPECT_EQ(after[0]["mapLevels_arr"][level], before[0]["mapLevels_arr"][level]) << level;
}

TEST_F(LocalStorageTest, AHomeOfOneArtSetStoredTodayKeepsItsRecordsAndTheirTypeAlias) {
    // The replaced list leaves one art set, which makes the game keep its records in the main
    // store; it must be in place before start.
    replaceFile(support::artSetListFile, support::oneArtSet);
    const json home = json::parse(homeWithOneArtSet);
    storeHome(home);
    start();
    const LocalStorage& s = storage();
    EXPECT_TRUE(bundles::BundlesManager::inst->singleGame);
    // The last three values come from the main store here and not from an art set; its key
    // "playerLevel" is read into playerMapLevel.
    EXPECT_EQ(json({s.numTokens, s.numSpins, s.hintsLeft(), s.selectedAvatar, s.levelsPlayed, s.levelsUnlocked,
                    s.playerMapLevel}),
              json({250, 2, 3, 2, 1, 2, 1}));
    EXPECT_EQ(storage().bestScore(0), 640);

    game().page("game");
    support::TestPlayer(game()).win();
    start();
    EXPECT_GE(storage().numTokens, 250);
    // Read after the restart, so these are the records as the game wrote them following the win.
    const json records = game().store()["mapLevels_arr"];
    const json& before = home["main"]["mapLevels_arr"];
    // The alias of the type must survive the rewriting of a record, also of the one whose score
    // has just changed.
    EXPECT_EQ(records[0]["$type"], before[0]["$type"]);
    EXPECT_GT(records[0]["highScore"], 640);
    for (const int level : {1, 2})
        EXPECT_EQ(records[level], before[level]) << level;
    // No avatar was unlocked in this test, so the list must be the planted one.
    EXPECT_EQ(game().store()["avatarsLocks_arr"], home["main"]["avatarsLocks_arr"]);
}

} // namespace
} // namespace game::utils
