/*
 * Buys, awards and pays through the Wallet, then starts the game again or reads the store to see
 * what was kept.
 */
#include "game/Root.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/StoredValues.hpp"
#include "tests/support/GameTest.hpp"

namespace game {
namespace {

using WalletTest = support::GameTest;

TEST_F(WalletTest, ChargesOnlyForWhatItDelivers) {
    store("numTokens", 30);
    start();
    hub::Wallet& wallet = Root::inst->wallet();
    // Makes a delivery for the given avatar; the inner function holds its own copy of the number.
    const auto unlock = [](int avatar) { return [avatar] { utils::LocalStorage::inst->unlockAvatar(avatar); }; };

    EXPECT_FALSE(wallet.buy(31, unlock(1)));
    // A delivery that throws must cost nothing. The next purchase shows it: 30 - 18 = 12, where a
    // lost 10 would leave 2.
    EXPECT_THROW(wallet.buy(10, [] { throw std::runtime_error("out of stock"); }), std::runtime_error);
    EXPECT_TRUE(wallet.buy(18, unlock(2)));
    EXPECT_TRUE(game().shows({.text = "12", .within = "TokensButton"}));

    start();
    EXPECT_EQ(Root::numTokens(), 12);
    EXPECT_TRUE(utils::LocalStorage::inst->avatarsLocks[1]);
    EXPECT_FALSE(utils::LocalStorage::inst->avatarsLocks[2]);
}

TEST_F(WalletTest, KeepsTheBalanceWithinWhatTheNextStartReads) {
    const int most = utils::largestStored<int>();
    store("numTokens", most - 10);
    start();
    Root::inst->wallet().award(1000);
    EXPECT_EQ(Root::numTokens(), most);
    // Empties the full balance to 0 without a delivery. The two awards that follow would overflow
    // an int if they were simply added.
    EXPECT_TRUE(Root::inst->wallet().buy(most, {}));
    Root::inst->wallet().award(std::numeric_limits<int>::max());
    Root::inst->wallet().award(std::numeric_limits<int>::max());

    start();
    EXPECT_EQ(Root::numTokens(), most);
}

TEST_F(WalletTest, PaysForAWatchedVideoEvenWhenItsCallerIsGone) {
    useDevice("android-phone");
    store("numTokens", 5);
    start();
    {
        // Dies at the end of the block, before the video is over. Its callback must not run, but 5
        // + 50 tokens must be stored.
        Owner screen;
        Root::inst->wallet().playVideoFor(hub::Wallet::Video::Helper, 50, {&screen, [] { ADD_FAILURE(); }});
    }
    game().wait(10);
    EXPECT_EQ(game().store()["numTokens"], 55);
}

} // namespace
} // namespace game
