/*
 * Buys things with coins through the unlock offers and the hints shop, and checks the balance, the
 * callbacks and what is unlocked. A test sets device, configuration and coins before the game
 * starts, opens an offer, then taps, goes back, changes page or restarts while the payment is
 * still running. Callbacks append to one string, so a single comparison covers their number, their
 * order and the user action each one saw.
 */
#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/overlays/LevelPrice.hpp"
#include "game/overlays/MoreHintsOverlay.hpp"
#include "game/overlays/TokensLevelUnlock.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/format.h>

#include <map>

namespace game::overlays {
namespace {

// It is an Owner as well, so that the callbacks made here can name the fixture as theirs.
class UnlockOffer : public support::GameTest, public Owner {
protected:
    const drive::Query buyButton{.text = "Buy", .within = "MenuButton"};
    const drive::Query anOffer{.text = "Price:"};

    void startWith(int coins) {
        store("numTokens", coins);
        start();
    }

    /// Offers something for 50 coins, and records the callbacks in `calls`.
    void offer() {
        // A purchase has two callbacks: the first delivers as soon as it is paid for, the second
        // reports once the payment has played out. The last argument hears of a closing without a
        // purchase.
        Root::inst->currentScreen->add<TokensGenericUnlock>(TokensGenericUnlock::UNLOCK_AVATAR,
                                                            Purchase{[this] { calls += "deliver "; }, note("made")},
                                                            "Header", "Caption", 50, nullptr, note("closed"));
        game().wait(1);
    }

    // The action is read when the callback runs, not when it is made, which gives entries such as
    // "closed:leave ". The name is copied because the callback outlives the argument.
    Callback<> note(const std::string& call) {
        return {this, [this, call] { calls += call + ":" + TokensGenericUnlock::lastUserAction + " "; }};
    }

    void openGrid() {
        // Set before the play event, so that the taps below lead to the grid of levels.
        Config::inst->levelsMapMode = false;
        Root::inst->dispatchEventWith(navigation::playGame);
        game().tapOn({.text = "Casual"});
        game().tapOn({.text = "Find by Picture"});
        game().waitForScreen("LevelSelect");
        game().wait(2);
    }

    // Counts from 0, so index 1 is the button of level 2.
    void tapLevel(int index) {
        game().tap(game().findAll({.className = "LevelButton"}).at(index).bounds.centre());
        game().wait(1);
    }

    // Reads the saved balance, the one that a restart would find.
    int coins() { return game().store()["numTokens"]; }

    std::string calls;
};

TEST(LevelPrice, RisesToItsLimitAndIsNeverNegative) {
    ConfigSettings settings{.num_free_levels = 3,
                            .levelCostBaseValue = 5,
                            .levelCostIncrement = 20,
                            .maxCostPerLevelFree = 50,
                            .mapLevelCostBaseValue = 7,
                            .mapLevelCostIncrement = 1,
                            .maxCostPerLevelMap = 9};
    // The price is the base plus one increment for each index past num_free_levels, held between 0
    // and the limit. In free play index 1 gives 5 - 2 * 20 = -35, so 0; index 5 gives 5 + 2 * 20 =
    // 45; index 6 gives 65, so 50. In the campaign index 1 gives 7 - 2 = 5 and index 6 gives 10,
    // so 9.
    for (const auto& [index, freePlay, campaign] : {std::tuple{1, 0, 5}, {3, 5, 7}, {5, 45, 9}, {6, 50, 9}}) {
        EXPECT_EQ(levelPrice(settings, false, index), freePlay);
        EXPECT_EQ(levelPrice(settings, true, index), campaign);
    }
}

TEST_F(UnlockOffer, GoesWhenTheBackKeyFollowsItsCloseButton) {
    startWith(0);
    offer();
    game().tapOn({.name = "closeBtn", .within = "TokensGenericUnlock"});
    game().wait(0.3);
    // Comes 0.3 seconds after the close button; the closing must go on to its end and be reported
    // once.
    game().back();
    game().wait(2);
    EXPECT_FALSE(game().shows(anOffer));
    EXPECT_EQ(calls, "closed:leave ");
}

TEST_F(UnlockOffer, DeliversOnceWhateverHappensDuringThePayment) {
    // Delivery comes first whatever happens next. Leaving by the back key or the close button adds
    // "closed:leave", yet the purchase still ends with "made:buy", so lastUserAction has to be
    // "buy" again by then. A change of page adds no "closed".
    const struct {
        std::function<void()> meanwhile;
        const char* expected;
    } cases[] = {{[&] { game().tapOn(buyButton); }, "deliver made:buy "},
                 {[&] { stopAllTweens(), scheduler().purge(); }, "deliver made:buy "},
                 {[&] { game().back(); }, "deliver closed:leave made:buy "},
                 {[&] { game().tapOn({.name = "closeBtn"}); }, "deliver closed:leave made:buy "},
                 {[&] { game().page("mainMenu"); }, "deliver made:buy "}};
    startWith(0);
    for (const auto& [meanwhile, expected] : cases) {
        Root::setNumTokens(50);
        offer();
        game().tapOn(buyButton);
        meanwhile();
        game().wait(4);
        // Empties the record as it is compared, so that each round starts afresh.
        EXPECT_EQ(std::exchange(calls, {}), expected);
        EXPECT_EQ(coins(), 0);
        EXPECT_FALSE(game().shows(anOffer));
    }
}

TEST_F(UnlockOffer, CostsNothingOnceItIsClosing) {
    startWith(50);
    offer();
    game().tapOn({.text = "Cancel"});
    // Tapped by position right after Cancel, while the closing offer can still be found.
    game().tap(game().find(buyButton)->bounds.centre());
    game().wait(4);
    EXPECT_EQ(calls, "closed:leave ");
    EXPECT_EQ(coins(), 50);
}

TEST_F(UnlockOffer, ALongOfferStaysOnAWideScreen) {
    useDevice("ipad");
    setConfig("//lock_artGallery", "true");
    startWith(0);
    game().tapOn({.text = "3D Art Gallery"});
    ASSERT_TRUE(game().waitFor(anOffer));
    game().wait(2);
    EXPECT_LT(game().find({.className = "MenuButton"}).value().bounds.bottom(), game().height());
}

TEST_F(UnlockOffer, OnATallScreenItsRowsSpreadOverTheMiddleAndStayInItsPanel) {
    // Two phones of one width, so that every row has the same size on both.
    const runtime::host::Device usual = support::shape("android-phone").device();
    const runtime::host::Device tall = support::shape("tall-android").device();
    ASSERT_EQ(usual.width, tall.width);
    // Height beyond 1.8 times the width counts as extra. A phone 1000 wide and 2200 high would
    // have 400 of it, and its panel would have to grow by more than 120 and less than 320.
    const double extraHeight = tall.height - 1.8 * tall.width;
    // With 50 coins the offer can be bought; with 0 it shows the notice about missing coins
    // instead, which makes for other rows.
    for (const int coins : {50, 0}) {
        std::map<int, double> panelHeights;
        for (const runtime::host::Device& shape : {usual, tall}) {
            SCOPED_TRACE(fmt::format("{} coins, {}", coins, shape.name));
            options.device = shape;
            const int height = shape.height;
            startWith(coins);
            offer();
            Rect panel;
            for (const auto& node : game().findAll({.className = "Image", .within = "TokensGenericUnlock"}))
                if (node.texture == "panel-border")
                    panel = panel.empty() ? node.bounds : panel.united(node.bounds);
            panelHeights[height] = panel.height;
            if (height > usual.height) {
                EXPECT_NEAR(panel.y, height - panel.bottom(), 2);
            }

            // Top to bottom, each row below the one before it, and all of them within the panel's borders.
            std::vector<Rect> rows;
            for (const char* text : {"Header", "Caption", "Price:", coins > 0 ? "Buy" : "enough coins"})
                rows.push_back(game().find({.text = text, .within = "TokensGenericUnlock"}).value().bounds);
            // Takes only buttons that start below the last row, so the button around "Buy" is not
            // counted a second time.
            for (const auto& button : game().findAll({.className = "MenuButton", .within = "TokensGenericUnlock"}))
                if (button.bounds.y > rows.back().bottom())
                    rows.push_back(button.bounds);
            EXPECT_GE(rows.size(), 5u);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                EXPECT_GT(rows[row].y, panel.y) << row;
                EXPECT_LT(rows[row].bottom(), panel.bottom()) << row;
                if (row > 0) {
                    EXPECT_GE(rows[row].y, rows[row - 1].bottom()) << row;
                }
            }
        }
        // The panel takes up a good part of the extra height, and leaves the rest around it.
        const double grown = panelHeights[tall.height] - panelHeights[usual.height];
        EXPECT_GT(grown, 0.3 * extraHeight) << coins << " coins";
        EXPECT_LT(grown, 0.8 * extraHeight) << coins << " coins";
    }
}

TEST_F(UnlockOffer, AWatchedVideoMakesUpWhatIsShort) {
    useDevice("android-phone");
    startWith(49);
    offer();
    ASSERT_TRUE(game().shows({.text = "You don't have enough coins!"}));
    game().tapOn({.text = "Watch an ad for 50"});
    // Closing the video early earns nothing, so the balance stays at 49.
    game().tapOn({.name = "closeVideo"});
    game().wait(5);
    EXPECT_EQ(coins(), 49);

    game().tapOn({.text = "Watch an ad for 50"});
    // The second video runs to its end and pays 50: 49 + 50 = 99, and 99 - 50 leaves 49 after the
    // purchase.
    ASSERT_TRUE(game().waitUntil([&] { return Root::numTokens() == 99; }, 5));
    game().back(); // refused while the coins count up
    game().tapOn(buyButton);
    game().wait(4);
    EXPECT_EQ(calls, "deliver made:buy ");
    EXPECT_EQ(coins(), 49);
}

TEST_F(UnlockOffer, NoVideoIsOfferedForNoCoins) {
    setConfig("//video_awards_win_amount", "0");
    startWith(49);
    offer();
    ASSERT_TRUE(game().shows({.text = "You don't have enough coins!"}));
    EXPECT_FALSE(game().shows({.text = "Watch an ad for"}));
    EXPECT_TRUE(game().shows({.text = "Mini Games"}));
}

TEST_F(UnlockOffer, ALevelIsNotOfferedAgainWhileItsCoinsAreInFlight) {
    startWith(100);
    openGrid();
    tapLevel(1);
    ASSERT_TRUE(game().shows({.text = "Do you want to unlock\nlevel 2?"}));
    game().tapOn(buyButton);
    // Closes the offer but not the purchase. The next tap on the level must open no second offer,
    // and the game starts by itself after one payment of 5 coins.
    game().back();
    game().wait(1.5);
    tapLevel(1);
    EXPECT_FALSE(game().shows(anOffer));
    game().wait(3);
    EXPECT_EQ(game().screen(), "Game");
    EXPECT_EQ(coins(), 95);
    EXPECT_EQ(Root::inst->levelsPlayed, 1);
}

TEST_F(UnlockOffer, LevelsThatWerePaidForSurviveClosingTheGameInMidFlight) {
    startWith(100);
    Root::inst->currentScreen->add<TokensLevelUnlock>(nullptr, &Root::inst->mapLevels[2]);
    game().tapOn(buyButton);
    // Restarts with the payment barely begun. The 25 coins must already be spent and level index 2
    // open, while index 1, which was not bought, stays locked.
    start();
    EXPECT_EQ(coins(), 75);
    EXPECT_FALSE(Root::inst->mapLevels[2].locked);
    EXPECT_TRUE(Root::inst->mapLevels[1].locked);

    openGrid();
    tapLevel(1);
    game().tapOn(buyButton);
    start();
    EXPECT_EQ(coins(), 70);
    EXPECT_EQ(Root::inst->levelsPlayed, 1);
}

TEST_F(UnlockOffer, ALevelOfferReportsOnceAndNeverAnEarlierPurchase) {
    startWith(5);
    Root::inst->currentScreen->add<TokensLevelUnlock>(note("first"));
    game().tapOn(buyButton);
    game().wait(4);
    Root::inst->currentScreen->add<TokensLevelUnlock>(note("second"), &Root::inst->mapLevels[2]);
    // Leaves the second offer untouched. lastUserAction is static and still holds "buy" from the
    // first purchase unless the new offer resets it, so "second:leave" proves the reset.
    game().page("mainMenu");
    game().wait(1);
    EXPECT_EQ(calls, "first:buy second:leave ");
}

TEST_F(UnlockOffer, WithoutLevelLocksTheLevelOpensUnseen) {
    setConfig("//lock_levels", "false");
    startWith(0);
    Root::inst->mapLevels[1].locked = true;
    // With no level given, the offer is for index 1 here. It opens that level without coins, shows
    // nothing and does not call back.
    Root::inst->currentScreen->add<TokensLevelUnlock>(note("closed"));
    game().wait(1);
    EXPECT_FALSE(Root::inst->mapLevels[1].locked);
    EXPECT_FALSE(game().shows(anOffer));
    EXPECT_EQ(calls, "");
}

TEST_F(UnlockOffer, TheBackKeyClosesANoticeThenItsOfferThenTheShopBeneath) {
    startWith(0);
    // Locks the daily wheel, so that its button brings up the notice that goes on top of the
    // stack.
    utils::LocalStorage::inst->recordLotteryAvailableDate();
    Root::inst->currentScreen->add<MoreHintsOverlay>(nullptr);
    game().tapOn({.text = "Buy 5 hints for 50 coins!"});
    game().tapOn({.text = "Daily Reward", .within = "TokensGenericUnlock"});
    for (const char* topmost : {"LotteryUnavailable", "TokensGenericUnlock", "MoreHintsOverlay"}) {
        ASSERT_TRUE(game().shows({.className = topmost})) << topmost;
        game().back();
        game().wait(1);
        EXPECT_FALSE(game().shows({.className = topmost})) << topmost;
    }
    game().back();
    EXPECT_TRUE(game().shows({.className = "QuitConfirmationOverlay"}));
}

TEST_F(UnlockOffer, TheHintsShopCountsDownToAFreeHintAndSellsFive) {
    startWith(60);
    auto* storage = utils::LocalStorage::inst;
    storage->setHintsLeft(0);
    storage->recordHintAvailableDate();
    const auto openShop = [&] {
        // The flag tells the owner whether to open the shop afresh: true after a claim or a
        // purchase, false after a plain close.
        const auto record = [this](bool reload) { calls += reload ? "reload " : "closed "; };
        Root::inst->currentScreen->add<MoreHintsOverlay>(Callback<bool>{this, record});
    };

    game().skip(17.5 * 60);
    openShop();
    EXPECT_TRUE(game().shows({.text = "One free hint awarded in:\n12 minutes"}));
    game().tapOn({.text = "Back", .within = "MoreHintsOverlay"});
    game().wait(1);

    // Makes 30.5 minutes in all, enough for the free hint.
    game().skip(13 * 60);
    openShop();
    game().tapOn({.text = "Claim 1 free Hint"});
    // The claim has closed the shop, so the test opens it again as an owner would. Buying then
    // gives 1 + 5 = 6 hints and leaves 60 - 50 = 10 coins.
    openShop();
    EXPECT_TRUE(game().shows({.text = "Hints left: 1"}));
    game().tapOn({.text = "Buy 5 hints for 50 coins!"});
    game().tapOn(buyButton);
    game().wait(4);
    EXPECT_EQ(calls, "closed reload reload ");
    EXPECT_EQ(game().store()["hintsLeft"], 6);
    EXPECT_EQ(coins(), 10);
}

} // namespace
} // namespace game::overlays
