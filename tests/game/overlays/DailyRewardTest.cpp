/*
 * Plays the daily prize wheel in a running game whose clock the tests move by hand, and checks
 * what a spin pays and how long the next one stays locked. SetUp() starts the game with one coin;
 * a test then opens the wheel, lets spinTo() fix the outcome and runs the clock on. Balance and
 * lock are saved, so a second start() finds them again.
 */
#include "game/Root.hpp"
#include "game/overlays/LotteryUnavailable.hpp"
#include "game/overlays/TokensGenericUnlock.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/display/Image.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/WheelLuck.hpp"

#include <functional>

namespace game::overlays {
namespace {

constexpr int twoHundredCoins = 4;
constexpr int extraSpin = 6;
constexpr double wholeShow = 17;

class DailyWheel : public support::GameTest {
protected:
    void SetUp() override {
        store("numTokens", 1);
        start();
    }

    void spinTo(int segment) { support::spinWheelTo(game(), segment); }

    // The disc is the first image in the wheel, and a segment is an eighth of a turn, pi / 4. A
    // rotation of pi / 8 gives 7.5, hence segment 7; -pi / 8 gives 8.5, hence 8 and then 0.
    // Counting down from 8 keeps the value from going negative for rotations up to two pi.
    int segmentUnderPeg() {
        const Node* disc = game().findAll({.className = "Image", .within = "Wheel"}).at(0).node;
        return static_cast<int>(std::floor(8 - disc->rotation() / std::numbers::pi * 4)) % 8;
    }

    utils::LocalStorage& storage() { return *utils::LocalStorage::inst; }
};

TEST_F(DailyWheel, StopsOnThePrizeThatItPays) {
    const struct {
        const char* shown;
        int coins;
        int hints;
    } segments[] = {
        {"You won 5 Hints!", 0, 5}, {"100!", 100, 0}, {"10!", 10, 0},        {"Better luck next time!", 0, 0},
        {"200!", 200, 0},           {"50!", 50, 0},   {"Extra spin!", 0, 0}, {"25!", 25, 0}};
    for (int segment = 0; segment < 8; ++segment) {
        SCOPED_TRACE(segment);
        // Taken before the spin, as balances carry over between rounds: 1 coin stays 1 after
        // segment 0, then becomes 101 and 111.
        const int coins = Root::numTokens() + segments[segment].coins;
        const int hints = storage().hintsLeft() + segments[segment].hints;
        // A second more than a day, so that the lock from the round before has run out.
        game().skip(86401);
        game().page("slots");
        game().wait(0.2); // the wheel is still turning to its rest
        spinTo(segment);
        game().wait(6.2);
        EXPECT_EQ(segmentUnderPeg(), segment);
        EXPECT_TRUE(game().shows({.text = segments[segment].shown}));

        game().wait(wholeShow - 6);
        EXPECT_EQ(Root::numTokens(), coins);
        EXPECT_EQ(storage().hintsLeft(), hints);
        EXPECT_TRUE(game().shows({.text = std::to_string(coins), .within = "CoinCounter"}));
        EXPECT_TRUE(game().shows({.text = segment == extraSpin ? "Spin again!" : "No more Spins left"}));
        // The extra spin is the one prize that sets no lock.
        EXPECT_EQ(storage().isLotteryAvailable(), segment == extraSpin);
    }
}

TEST_F(DailyWheel, ClosingTheGameInMidSpinKeepsThePrizeAndTheWait) {
    game().page("slots");
    game().wait(1);
    spinTo(extraSpin);
    game().wait(11);
    spinTo(twoHundredCoins);
    game().wait(1);

    // Restarts one second into the second spin. Finding 1 + 200 coins and the lock at once
    // requires both to be saved before the wheel comes to rest.
    start();
    EXPECT_EQ(Root::numTokens(), 201);
    EXPECT_EQ(game().store()["numSpins"], 1);
    EXPECT_FALSE(storage().isLotteryAvailable());
    game().skip(86400 + 60);
    EXPECT_TRUE(storage().isLotteryAvailable());
}

TEST_F(DailyWheel, OpenedAgainDuringTheLockItOffersNoSpin) {
    game().page("slots");
    game().wait(1);
    spinTo(twoHundredCoins);
    game().wait(wholeShow);
    game().page("slots");
    game().wait(1);
    EXPECT_TRUE(game().shows({.text = "No more Spins left", .within = "DailyReward"}));
    // Must have no effect: a second prize would make 401.
    spinTo(twoHundredCoins);
    game().wait(wholeShow);
    EXPECT_EQ(Root::numTokens(), 201);
    EXPECT_TRUE(game().shows({.className = "LotteryUnavailable"}));
}

TEST_F(DailyWheel, AWinBringsAnOfferWithinReachThoughTheWheelIsClosedEarly) {
    Root::inst->currentScreen->add<TokensGenericUnlock>(TokensGenericUnlock::UNLOCK_AVATAR, Purchase{});
    game().tapOn({.text = "Daily Reward", .within = "TokensGenericUnlock"});
    game().wait(1);
    spinTo(twoHundredCoins);
    // Closes the wheel while it turns; the prize must still reach the offer, whose price of 200
    // then leaves 1 coin.
    game().back();
    game().wait(wholeShow);
    EXPECT_TRUE(game().shows({.text = "201", .within = "TokensGenericUnlock"}));
    game().tapOn({.text = "Buy"});
    EXPECT_EQ(Root::numTokens(), 1);
}

TEST_F(DailyWheel, TheMenuOffersTheSpinOnceItsWaitHasEnded) {
    constexpr double day = 86400;
    // The wait ends while the menu shows, by a jump of the date, or while the game is away.
    const struct {
        double left;
        std::function<void()> pass;
    } ways[] = {{30, [this] { game().wait(31); }},
                {day, [this] { game().skip(day), game().wait(60); }},
                {day, [this] { game().suspend(), game().skip(day), game().resume(), game().wait(0.1); }}};
    for (const auto& [left, pass] : ways) {
        SCOPED_TRACE(left);
        storage().recordLotteryAvailableDate();
        // The wait lasts a day, so 30 seconds left means skipping 86370. The three seconds waited
        // below keep it locked, and wait(31) then outlasts it.
        game().skip(day - left);
        game().page("mainMenu");
        game().wait(2);
        game().tapOn({.name = "lottery"});
        EXPECT_TRUE(game().shows({.className = "LotteryUnavailable"}));
        game().back();
        game().wait(1);
        EXPECT_FALSE(game().shows({.className = "GoldenCycle"}));

        pass();
        EXPECT_TRUE(game().shows({.className = "GoldenCycle"}));
        game().tapOn({.name = "lottery"});
        game().wait(2);
        EXPECT_TRUE(game().shows({.text = "Spin!", .within = "DailyReward"}));
        EXPECT_FALSE(game().shows({.className = "LotteryUnavailable"}));
    }
}

TEST_F(DailyWheel, TheWaitIsToldInHoursAndMinutes) {
    // Part minutes are dropped, so 121.5 reads as 2 hours and 1 minute, and a wait that ended 90
    // minutes ago reads as zero. The leading line break makes the whole last line count: 12 hours
    // would not pass for 2.
    const std::pair<double, const char*> cases[] = {
        {121.5, "\n2 hours and 1 minute"}, {65.5, "\n1 hour and 5 minutes"}, {-90, "\n0 hour and 0 minute"}};
    for (const auto& [minutesLeft, text] : cases) {
        storage().recordLotteryAvailableDate();
        game().skip(86400 - minutesLeft * 60);
        Root::inst->currentScreen->add<LotteryUnavailable>();
        EXPECT_THAT(*game().find({.text = "will be available in:"}).value().text, testing::EndsWith(text));
    }
}

} // namespace
} // namespace game::overlays
