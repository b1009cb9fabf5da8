/*
 * Checks how coin amounts are split, counted up, flown between counters and shown as a balance.
 * The split is tested as a plain function, the rest on a running game whose clock moves with
 * wait(). The tests compare the final amounts with the sums moved and count the completions, so a
 * lost or doubled coin or callback shows up.
 */
#include "game/Root.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/CoinExplosion.hpp"
#include "game/ui/CoinPacing.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "tests/support/GameTest.hpp"

namespace game::ui {
namespace {

// The fixture is an Owner too, so that tests can pass this as the owner of their completion
// callbacks.
class CoinWidgets : public support::GameTest, public Owner {};

TEST(CoinPacing, SplitsATransferIntoAtMostEightCoins) {
    // What does not divide evenly goes to the first coin, so the values add up to the total. For
    // 250, eight coins of 31 make 248, and the first takes the other 2 to become 33. A negative
    // total gives no coins.
    const std::pair<int, std::vector<int>> cases[] = {{-1, {}},
                                                      {5, {1, 1, 1, 1, 1}},
                                                      {6, {3, 3}},
                                                      {7, {4, 3}},
                                                      {11, {5, 3, 3}},
                                                      {50, {10, 10, 10, 10, 10}},
                                                      {250, {33, 31, 31, 31, 31, 31, 31, 31}}};
    for (const auto& [total, expected] : cases) {
        std::vector<int> values;
        for (const CoinTransfer::Coin& coin : planTransfer(total).coins)
            values.push_back(coin.value);
        EXPECT_EQ(values, expected);
    }
    EXPECT_NEAR(planTransfer(250).coins.back().delay, 1.6596 + 0.2471, 1e-3);
    EXPECT_NEAR(planTransfer(250).duration, 3.6463, 1e-4);
    EXPECT_EQ(planTransfer(0).duration, 1.5);
}

TEST_F(CoinWidgets, ACountUpRisesByExactlyItsAmountAndDrainsTheOtherCounter) {
    start();
    // Larger amounts climb several coins at a time: 409 coins make 40 clings, not 409. An amount
    // of 0 makes no sound but still has to report completion.
    for (const auto& [amount, ticks] : {std::pair{0, 0}, {7, 7}, {75, 37}, {409, 40}}) {
        const auto total = make<CoinCounter>(10);
        const auto earned = make<CoinCounter>(50);
        int finished = 0;
        // Takes out the sounds logged so far, so that the count below belongs to this count-up
        // alone.
        game().takeSounds();
        total->showCoinsRewardAnim(amount, {this, [&] { ++finished; }}, earned);
        game().wait(4);
        EXPECT_EQ(total->amount(), 10 + amount);
        // The drained counter stops at 0: taking 75 from 50 must not leave -25.
        EXPECT_EQ(earned->amount(), std::max(50 - amount, 0));
        EXPECT_EQ(std::ranges::count(game().takeSounds(), "cling"), ticks);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(CoinWidgets, ASecondCountUpLosesNothingOfTheFirst) {
    start();
    const auto counter = make<CoinCounter>(0);
    int finished = 0;
    // The second count-up starts one second after the first on the same counter. Both amounts must
    // arrive in full, 20 + 20 = 40, and both completions must run.
    for (int i = 0; i < 2; ++i) {
        counter->showCoinsRewardAnim(20, {this, [&] { ++finished; }});
        game().wait(1);
    }
    game().wait(2);
    EXPECT_EQ(counter->amount(), 40);
    EXPECT_EQ(finished, 2);
}

TEST_F(CoinWidgets, CoinsInFlightArriveAndClearUpThoughEverythingIsStopped) {
    start();
    Sprite* screen = Root::inst->currentScreen;
    const auto from = screen->add<CoinCounter>(200, "", false, true);
    const auto to = screen->add<CoinCounter>(1);
    ASSERT_TRUE(game().shows({.text = "200!"}));
    bool landed = false;
    from->transferCoins(200, to, {this, [&] { landed = true; }}, screen);
    screen->add<CoinExplosion>(100, 100, 10, 1);
    game().wait(0.25);
    // Proves that coins are in the air before everything is stopped; otherwise the rest of the
    // test would show nothing about coins in flight.
    ASSERT_TRUE(game().shows({.className = "FlyingCoin"}));

    // With tweens stopped and the scheduler purged, the landing and the clean-up may depend on
    // neither. The amounts must still move in full: 200 down to 0, and 1 up to 201.
    stopAllTweens();
    scheduler().purge();
    game().wait(3.5);
    EXPECT_TRUE(landed);
    EXPECT_EQ(from->amount(), 0);
    EXPECT_EQ(to->amount(), 201);
    EXPECT_FALSE(game().shows({.className = "FlyingCoin"}));
    EXPECT_FALSE(game().shows({.className = "CoinExplosion"}));
}

TEST_F(CoinWidgets, TheCoinButtonFollowsTheBalanceAndOpensTheStatus) {
    start();
    Root::setNumTokens(321);
    EXPECT_TRUE(game().shows({.text = "321", .within = "TokensButton"}));
    // The tap goes to the coin inside the button, so the button has to react to touches on its
    // children. Opening the status must also record the hint as seen in the store.
    game().tapOn({.className = "SpinningCoin", .within = "TokensButton"});
    EXPECT_TRUE(game().waitFor({.text = "321", .within = "CoinsStatus"}, 1));
    EXPECT_EQ(game().store()["coinsHintSeen"], true);
    game().back();
    game().wait(1);
    EXPECT_FALSE(game().shows({.className = "CoinsStatus"}));
}

} // namespace
} // namespace game::ui
