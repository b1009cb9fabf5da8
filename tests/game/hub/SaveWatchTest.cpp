/*
 * Makes writes fail in two ways, plays on, and checks that the player is told once per spell of
 * failure and that nothing earned is lost. Values live on in memory while the disk refuses them,
 * and reach it at a suspend or a close once it is mended. The tests therefore follow one order:
 * refuse writes, earn or buy, mend, suspend or close, then start again and read what was stored.
 * SaveWatch supplies the alert's text, and Stores holds the current failure.
 */
#include "game/hub/SaveWatch.hpp"
#include "game/overlays/TokensLevelUnlock.hpp"
#include "game/utils/LocalStorage.hpp"
#include "tests/game/screens/play/PlayTest.hpp"
#include "tests/support/BadDisk.hpp"
#include "tests/support/WheelLuck.hpp"

namespace game::hub {
namespace {

using Failure = runtime::storage::Stores::Failure;
using runtime::storage::Stores;

constexpr int twoHundredCoins = 4;
constexpr double wholeShowOfTheWheel = 17;

/// Plays with a disk that refuses every write, then makes it sound.
class SaveWatchTest : public support::PlayTest {
protected:
    enum class Disk { Full, ReadOnly };

    /// A full disk comes now; a read-only one is there at the next start, as a folder that cannot be written is.
    void refuseWrites(Disk disk) {
        // The cast to void lets a function without a result return straight after the call.
        if (disk == Disk::Full)
            return (void)full_.emplace();
        // The folder is locked between a stop and a start, so the game meets it as it comes up.
        stop();
        locked_.emplace(options.home / "stores");
        start();
    }

    void mendDisk() {
        full_.reset();
        locked_.reset();
    }

    int saveAlerts() { return static_cast<int>(game().findAll({.text = "the game cannot save"}).size()); }

    /// One alert says so and why. Once it is closed, further refusals in the spell are not told again.
    void expectToldOnce(Failure why) {
        game().wait(1);
        EXPECT_EQ(saveAlerts(), 1);
        EXPECT_TRUE(game().shows({.text = SaveWatch::alertFor(why)}));
        game().tapOn({.text = "Close", .within = "Alert"});
        game().wait(1);
        // Flips the sound setting to force one more write. It is refused as well, so the failure
        // must still stand while no second alert appears.
        Root::inst->storage->cacheSoundSwitch(!Root::inst->storage->soundOn);
        game().wait(1);
        EXPECT_EQ(saveAlerts(), 0);
        EXPECT_EQ(Stores::current().failure(), why);
    }

    utils::LocalStorage& storage() { return *utils::LocalStorage::inst; }

private:
    std::optional<support::FullDisk> full_;
    std::optional<support::ReadOnlyFolder> locked_;
};

TEST_F(SaveWatchTest, APrizeOfTheWheelIsShownOnAFullDiskAndStoredBySuspending) {
    store("numTokens", 1);
    start();
    refuseWrites(Disk::Full);
    game().page("slots");
    game().wait(1);
    support::spinWheelTo(game(), twoHundredCoins);
    game().wait(wholeShowOfTheWheel);
    // One stored token plus the prize of 200 gives 201, although nothing could be written.
    EXPECT_TRUE(game().shows({.text = "201", .within = "CoinCounter"}));
    expectToldOnce(Failure::DeviceFull);

    mendDisk();
    game().suspend();
    // The successful write at the suspend ends the failure before the game is started again.
    EXPECT_EQ(Stores::current().failure(), std::nullopt);
    game().resume();
    start();
    EXPECT_EQ(Root::numTokens(), 201);
    EXPECT_FALSE(storage().isLotteryAvailable());
}

TEST_F(SaveWatchTest, APurchaseInAReadOnlyFolderLandsWholeWhenTheGameQuits) {
    store("numTokens", 100);
    start();
    refuseWrites(Disk::ReadOnly);
    // Nothing needs writing at the start, so the first refusal is the purchase's.
    EXPECT_EQ(saveAlerts(), 0);
    Root::inst->currentScreen->add<overlays::TokensLevelUnlock>(nullptr, &Root::inst->mapLevels[2]);
    game().tapOn({.text = "Buy", .within = "MenuButton"});
    game().wait(4);
    // The level costs 25 of the 100 tokens.
    EXPECT_TRUE(game().shows({.text = "75", .within = "TokensButton"}));
    expectToldOnce(Failure::FolderNotWritable);

    mendDisk();
    game().close();
    start();
    // The payment and the unlocked level must both have arrived; one without the other would cheat
    // either the player or the game.
    EXPECT_EQ(Root::numTokens(), 75);
    EXPECT_FALSE(Root::inst->mapLevels[2].locked);
}

TEST_F(SaveWatchTest, ALevelWonOnAFullDiskKeepsItsCoinsAndScoreAndASpellLaterIsToldAgain) {
    start();
    const int coins = Root::numTokens();
    enterFreePlay("normal");
    player().begin();
    refuseWrites(Disk::Full);
    player().find();
    expectToldOnce(Failure::DeviceFull);
    player().enterBonusRound();
    player().reachResult();
    EXPECT_TRUE(showsText("Level Complete!"));
    EXPECT_EQ(Root::numTokens(), coins + 9);
    // The win adds coins and a score during the same spell, and the alert that was closed must not
    // come back.
    EXPECT_EQ(saveAlerts(), 0);

    mendDisk();
    game().close();
    start();
    EXPECT_EQ(Root::numTokens(), coins + 9);
    EXPECT_EQ(game().store()["level0"], 900);

    // Writes succeeded in between, so this refusal opens a new spell and is told again.
    refuseWrites(Disk::Full);
    Root::setNumTokens(coins);
    expectToldOnce(Failure::DeviceFull);
    mendDisk();
}

} // namespace
} // namespace game::hub
