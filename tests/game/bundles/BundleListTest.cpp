/*
 * Restarts the game with various stored lists and list files and looks at which art sets it ends
 * up with. The list in the "bundles" store outlives a restart and is preferred to the file, so
 * most tests start once to have a list stored, change it, and start again. What is compared is
 * mainly the stored JSON, together with the sets that BundlesManager holds in memory.
 */
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/OneArtSet.hpp"

namespace game::bundles {
namespace {

using nlohmann::json;

class BundleListTest : public support::GameTest {
protected:
    static BundlesManager& artSets() { return *BundlesManager::inst; }
    // Gives null when no list has been stored, which the test of broken files relies on.
    json storedList() { return game().store("bundles")["bundles_arr"]; }
};

TEST_F(BundleListTest, TheListIsStoredAtTheFirstStartAndThenWinsOverTheFile) {
    start();
    const json list = storedList();
    ASSERT_EQ(list.size(), 9u);
    for (const json& set : list) {
        EXPECT_EQ(set["selected"], set["idx"] == 0);
        EXPECT_EQ(set["status"], set["idx"] == 0 ? "unpacked" : "not downloaded");
    }

    // The file now names a single set. Had it been read in place of the stored list, singleGame
    // would be true and the list would have changed.
    replaceFile(support::artSetListFile, support::oneArtSet);
    start();
    EXPECT_FALSE(artSets().singleGame);
    EXPECT_EQ(storedList(), list);
}

TEST_F(BundleListTest, AFileThatBreaksTheRulesGivesTheBuiltInRecordWhichIsNotStored) {
    allowMissingAssets = true;
    // Pairs a broken file with a word that the log must give as the reason. "exactly one" covers
    // both no default set and two of them; "idx" covers a set without an index and one whose index
    // is far too large.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<games><game isDefault="yes">)", "mismatch"},
        {"<games/>", "no game"},
        {R"(<games><game idx="0"/></games>)", "exactly one"},
        {R"(<games><game idx="0" isDefault="yes"/><game idx="1" isDefault="yes"/></games>)", "exactly one"},
        {R"(<games><game isDefault="yes"/><game/></games>)", "idx"},
        {R"(<games><game idx="0" isDefault="yes"/><game idx="2000000000"/></games>)", "idx"},
        {R"(<games><game idx="0" isDefault="yes"><id>../../stores</id></game></games>)", "plain file name"}};
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        clearLog();
        replaceFile(support::artSetListFile, text);
        start();
        EXPECT_TRUE(logged("bundles_config.xml is not used") && logged(reason));
        EXPECT_TRUE(artSets().singleGame);
        EXPECT_EQ(artSets().selectedBundle->id, "game");
        EXPECT_TRUE(storedList().is_null());
    }
}

TEST_F(BundleListTest, ADamagedListOrALostFolderCostsNoProgress) {
    start();
    json whole = storedList();
    whole[0]["selected"] = false;
    // Set 2 claims to be selected and unpacked, but its folder is not there. The start must fall
    // back to set 0 and mark set 2 as not downloaded, yet keep its map level of 17.
    whole[2].update({{"selected", true}, {"status", "unpacked"}, {"playerMapLevel", 17}});
    json torn = whole;
    // A text where an object belongs. The entry must come back equal to whole[5], and the other
    // entries must fare as they do in the undamaged list.
    torn[5] = "torn";

    for (const json& list : {whole, torn}) {
        store("bundles_arr", list, "bundles");
        start();
        EXPECT_EQ(Engine::inst->gameFolder.filename(), "mossvale");
        const json after = storedList();
        EXPECT_EQ(after[0]["selected"], true);
        EXPECT_EQ(after[2]["status"], "not downloaded");
        EXPECT_EQ(after[2]["playerMapLevel"], 17);
        EXPECT_EQ(after[5], whole[5]);
    }
}

TEST_F(BundleListTest, AStoredShippedIdThatIsNoPlainNameRebuildsTheListAndKeepsItsProgress) {
    start();
    const json list = storedList();
    for (const char* id : {"../../stores", "mossvale/../../stores", "/etc", "", "."}) {
        SCOPED_TRACE(id);
        // Starts from the sound list in each round, so that a single bad id is at work at a time.
        json changed = list;
        changed[0].update({{"id", id}, {"playerMapLevel", 17}});
        store("bundles_arr", changed, "bundles");
        clearLog();
        start();
        EXPECT_TRUE(logged("The stored list of art sets is rebuilt"));
        EXPECT_EQ(Engine::inst->gameFolder.filename(), "mossvale");
        EXPECT_EQ(storedList()[0]["id"], "mossvale");
        EXPECT_EQ(storedList()[0]["playerMapLevel"], 17);
    }
}

TEST_F(BundleListTest, StoringACampaignRewritesOnlyItsSetAndReadsBackWhole) {
    start();
    // Gives set 3 a campaign of its own, so that there is something to lose if saving set 0
    // touched other sets.
    artSets().bundles[3].mapLevels = Root::inst->mapLevels;
    artSets().saveBundles();
    const json before = storedList();

    Root::inst->mapLevels[5].stars = 3;
    Root::inst->saveMapLevels();
    Root::inst->advancePlayerLevel(1);
    // Builds the expected list from the sets in memory, to show that the store agrees with them
    // after a save that changed one set.
    json all = json::array();
    for (const vo::BundleVO& set : artSets().bundles)
        all.push_back(json::parse(set.storedText()));
    const json after = storedList();
    EXPECT_EQ(after, all);
    EXPECT_EQ(after[3], before[3]);
    EXPECT_EQ(after[0]["mapLevels_arr"][5]["stars"], 3);

    start();
    EXPECT_EQ(Root::inst->mapLevels[5].stars, 3);
    EXPECT_EQ(Root::inst->playerMapLevel, 1);
    EXPECT_EQ(artSets().bundles[3].mapLevels.size(), Root::inst->mapLevels.size());
}

} // namespace
} // namespace game::bundles
