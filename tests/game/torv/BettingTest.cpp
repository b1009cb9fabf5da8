/*
 * Follows the partner edition's tickets from the level where they are found to the bet screen, the
 * three spins of a bet and their result, and checks that tickets and coins add up when an answer
 * or the connection fails. Tests that log in through `startLoggedIn` must answer each spin
 * themselves with `answerSpin`; those that call `start` run on the default service and its own
 * answers. The static `TorvWrapper::betsAvailable` is shared by tests and screens, so a test sets
 * it after the start and before the screen that reads it opens.
 */
#include "game/torv/AssetURLLoader.hpp"
#include "game/torv/GameOverTorv.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/TicketDispenser.hpp"
#include "tests/game/torv/PartnerTest.hpp"
#include "tools/content/Server.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace {

using game::torv::look::amount;

class PartnerBetting : public support::PartnerTest {
protected:
    // Reaches the bet screen without playing a level. The tutorial is stored as seen before the
    // game starts, so that the slider and the bet button can be used at once. The service then
    // waits: a bet stays open until `answerSpin` or an error is sent.
    void openBetScreen(unsigned tickets) {
        store("torvTutorialSeen", true);
        startLoggedIn();
        TorvWrapper::betsAvailable = tickets;
        session().loadGameOver();
    }

    // The doubled braces are literal ones to fmt, so 20 is sent as {"totalCoinsWon":20}. `reply`
    // also plays a frame, so the session has handled the answer on return.
    void answerSpin(int won) { reply("spinSuccess", fmt::format(R"({{"totalCoinsWon":{}}})", won)); }

    // Gives the text as shown, to be compared with text from `amount` and not with a number.
    std::string bank() {
        return game().find({.className = "TextField", .within = "TorvHeaderTextField"})->text.value();
    }

    /// The symbols in the middle row.
    std::vector<std::string> reels() {
        // The machine's own origin, in global coordinates, serves as the height of the middle row.
        // A picture belongs to the row if its centre lies within 1 of that height, which drops the
        // symbols above and below.
        const double middle = game().find({.className = "SlotMachine"})->node->localToGlobal({}).y;
        std::vector<std::string> names;
        for (const auto& image : game().findAll({.className = "Image", .within = "SlotMachine"}))
            if (!image.texture.value_or("").empty() && std::abs(image.bounds.centre().y - middle) < 1)
                names.push_back(*image.texture);
        return names;
    }

    /// Finds items until a ticket is on its way, and waits for it to start fading in.
    void findUntilATicketComes() {
        // A level that runs out of items ends the search through the assertion instead of looping
        // for ever. That leaves this helper only: the calling test goes on with the failure
        // recorded.
        do
            ASSERT_EQ(player().find(1), 1);
        while (!game().waitFor({.className = "Ticket"}, 5.1));
    }

    void tapTicket() { game().tap(game().find({.texture = "ticket"})->bounds.centre()); }

    void enterLevelLoggedIn() {
        startLoggedIn();
        enterFreePlay("easy");
        player().begin();
    }
};

TEST_F(PartnerBetting, AGuestPlaysFromTheOptInToALevelUp) {
    const support::TemporaryFolder serverHome;
    // Port 0 lets the system choose a free port, which is then read back for the address. The
    // client is also given this server's certificate, because an HTTPS client has no other ground
    // to accept it. Both settings must stand before `start`.
    const tools::content::Server server({.home = serverHome / "server", .pictures = appFile("served"), .port = 0});
    options.settings["artSetServer"] = fmt::format("https://localhost:{}", server.port());
    options.settings["caFile"] = server.certificate();
    start();
    game().tapOn({.name = "downloadApp"});
    press("Play as Guest (Male)");
    ASSERT_TRUE(game().waitForScreen("DailyReturnBonus"));
    game().wait(4);
    EXPECT_TRUE(showsText(amount(17000)) && showsText("DAY 1"));
    press("Continue");
    game().wait(2);

    player().chooseFreePlay("easy", "normal", 0);
    player().begin();
    findUntilATicketComes();
    game().wait(20);
    EXPECT_TRUE(showsText("Collect the golden ticket!"));
    tapTicket();
    press("Continue");
    game().wait(2);
    player().find();
    player().reachResult();
    EXPECT_EQ(TorvWrapper::betsAvailable, 1);
    EXPECT_TRUE(logged("tickets_won: 1"));

    // On a first visit the tutorial takes four steps. Finishing it is stored, yet the screen still
    // offers no way to put the bet off.
    for (int step = 0; step < 4; ++step)
        press("Next");
    EXPECT_EQ(game().store()["torvTutorialSeen"], true);
    EXPECT_FALSE(showsText("Bet later"));
    EXPECT_TRUE(game().waitUntil(
        [this] { return game().findAll({.className = "Image", .within = "AssetURLLoader"}).size() == 5; }));

    // The account's level rises within twenty spins.
    TorvWrapper::betsAvailable = 8;
    // Each bet is three spins, so seven bets make 21 and pass the twenty within which the level
    // rises; eight tickets leave one over. From the second round on, the result of the last bet is
    // still open and leads to the next one.
    for (bool first = true; !shows("LevelUpOverlay"); first = false) {
        if (!first)
            press("Bet again!");
        const unsigned before = session().player().coins;
        press("Bet!");
        game().wait(7);
        EXPECT_THAT(reels(), testing::ElementsAre("first", "first", "first"));
        ASSERT_TRUE(game().waitFor({.className = "GameOverWonTorv"}));
        game().wait(6);
        EXPECT_TRUE(showsText(amount(session().spinBetWinning)) && showsText(amount(3 * 554)));
        // The smallest bet costs 150, and the charms add 554 for each of the three spins. The win
        // is read from the session, since the service chooses it.
        ASSERT_EQ(bank(), amount(before - 150 + session().spinBetWinning + 3 * 554));
    }
    EXPECT_TRUE(showsText("You are now level 11"));
    press("Continue");
    game().wait(4);
    EXPECT_EQ(bank(), amount(session().coinTotalBeforeCharmsWon + 16000));
    EXPECT_FALSE(session().showLevelUp);

    press("Spend your winnings!");
    game().waitFor({.text = "Register account"});
    game().tapOn({.name = "closeBtn", .within = "SpendWinnings"});
    game().wait(1);
    // The advertisement belongs to leaving the bets: closing the notice must not bring it, while
    // putting the next bet off does.
    EXPECT_FALSE(logged("showCrossPromoAd"));
    press("Bet later");
    EXPECT_TRUE(shows("GameOverOverlay") && !shows("GameOverWonTorv"));
    EXPECT_TRUE(logged("showCrossPromoAd"));
}

TEST_F(PartnerBetting, ATicketWaitsThroughAPauseAndCanBeMissedOrCaughtAsItFades) {
    // With both hints stored as seen, catching a ticket counts it without an overlay, as the last
    // check expects.
    store("ticketTutorialSeen", true);
    store("ticketHintSeen", true);
    enterLevelLoggedIn();
    findUntilATicketComes();
    openMenu();
    // The menu stays open for far longer than a ticket lasts in play, so a ticket whose time ran
    // on during the pause would be logged as missed here.
    game().wait(20);
    EXPECT_FALSE(logged("TORVALE_TicketMissed"));
    game().back();
    ASSERT_TRUE(game().waitUntil([this] { return !shows("Ticket"); }));
    EXPECT_TRUE(logged("TORVALE_TicketMissed"));
    EXPECT_EQ(TorvWrapper::betsAvailable, 0);

    findUntilATicketComes();
    game().wait(7.5);
    const int score = player().score();
    tapTicket();
    // The second tap lands on a ticket that is already caught. It must neither count another
    // ticket nor cost points as a wrong tap.
    tapTicket();
    game().wait(2);
    EXPECT_EQ(TorvWrapper::betsAvailable, 1);
    EXPECT_EQ(player().score(), score);
    EXPECT_FALSE(shows("TicketFoundOverlay"));
}

TEST_F(PartnerBetting, ALevelWhoseLoginIsLostHasNoTicketsAndEndsOnTheStartScreen) {
    enterLevelLoggedIn();
    reply("disconnected");
    // Finding stops once nothing is left to find. The pause after each find gives a ticket time to
    // appear, so the logged count of 0 does not come from haste.
    while (player().find(1) == 1)
        game().wait(5);
    player().reachResult();
    EXPECT_TRUE(logged("tickets_shown: 0"));
    EXPECT_TRUE(shows("TorvStartupFirst") && !shows("GameOverTorv"));
}

TEST_F(PartnerBetting, ThreeToSixOfTheFirstEightFindsBringATicket) {
    prepare();
    std::map<std::size_t, int> levelsWith;
    for (int level = 0; level < 2000; ++level) {
        const auto finds = game::torv::TicketDispenser::chooseDueFinds();
        ASSERT_THAT(finds, testing::IsSubsetOf({1, 2, 3, 4, 5, 6, 7, 8}));
        ++levelsWith[finds.size()];
    }
    // Four sizes with equal chances share 2000 levels, about 500 each. The standard deviation is
    // near 19, so a margin of 80 is some four of them and a fair choice hardly ever fails.
    for (const std::size_t tickets : {3, 4, 5, 6})
        EXPECT_NEAR(levelsWith[tickets], 500, 80);
}

TEST_F(PartnerBetting, ABetIsThreeSpinsAndNeverOverdrawsTheBank) {
    startLoggedIn();
    reply("playerVarsChanged", R"({"coins":1000})");
    struct Case {
        unsigned steps, perLine, bankLeft;
    };
    // A bet is three spins on 50 lines, so 1 a line costs 150 and leaves 850 of 1000, and 2 a line
    // costs 300 and leaves 700. At 20 a line it would cost 3000; the bank then stops at 0 instead
    // of wrapping below it, which matters for an unsigned number. The coins a line fit a third of
    // the steps, rounded up and at least 1: 4 steps give 2, and 59 give 20.
    for (const auto [steps, perLine, bankLeft] :
         {Case{0, 1, 850}, {1, 1, 850}, {2, 1, 850}, {3, 1, 850}, {4, 2, 700}, {59, 20, 0}, {60, 20, 0}}) {
        service->requests.clear();
        int successes = 0;
        session().placeBet(steps, {&session(), [&] { ++successes; }});
        // The callback must wait for the third answer. The wins are summed, 1 + 20 + 300 = 321,
        // and kept apart from the bank total checked below.
        for (const int won : {1, 20, 300}) {
            EXPECT_EQ(successes, 0);
            answerSpin(won);
        }
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(session().spinBetWinning, 321);
        EXPECT_EQ(session().coinTotalBeforeCharmsWon, bankLeft) << steps;
        EXPECT_EQ(service->requests["spin"].size(), 3);
        EXPECT_EQ(service->requests["spin"].back().at(1).number(), perLine) << steps;
    }
}

TEST_F(PartnerBetting, WhereverTheSliderStandsTheBetShownIsTheBetCountedSubtractedAndSpun) {
    openBetScreen(1);
    game().wait(4);
    const unsigned coins = session().player().coins;
    const auto track = game().find({.className = "Slider"}).value().bounds;
    // Finds the amount by its place: the first text field to the right of the label and on the
    // same line. All but the digits is removed, because `stoul` would stop at a separator. If no
    // field fits, the 0 returned also fails the range check that follows.
    const auto shownBet = [this] {
        const auto label = game().find({.text = "Bet amount: "}).value().bounds;
        for (const auto& cell : game().findAll({.className = "TextField", .within = "GameOverTorv"}))
            if (cell.bounds.x >= label.right() && std::abs(cell.bounds.centre().y - label.centre().y) < 1) {
                std::string digits = cell.text.value_or("");
                std::erase_if(digits, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
                return static_cast<unsigned>(std::stoul(digits));
            }
        ADD_FAILURE() << "no bet amount";
        return 0U;
    };

    struct Case {
        /// Of the track, or none for a slider that was not touched.
        std::optional<double> share;
        unsigned least, most;
    };
    // The ends are exact, and the places between allow for rounding. A share of 0.3 of the highest
    // bet, 3000, is 900, so 750 to 1050 leaves one step of 150 to either side.
    for (const auto& [share, least, most] : {Case{{}, 150, 150},
                                             {0.0, 150, 150},
                                             {0.04, 150, 300},
                                             {0.3, 750, 1050},
                                             {0.51, 1350, 1650},
                                             {0.97, 2850, 3000},
                                             {1.0, 3000, 3000}}) {
        SCOPED_TRACE(share.value_or(-1));
        // Keeps the tap 1 inside the track at both ends: on a track 200 wide, share 0 falls at 1
        // and share 1 at 199.
        if (share)
            game().tap({track.x + 1 + *share * (track.width - 2), track.centre().y});
        const unsigned bet = shownBet();
        EXPECT_GE(bet, least);
        EXPECT_LE(bet, most);

        service->requests.clear();
        press("Bet!");
        game().wait(3);
        EXPECT_EQ(bank(), amount(coins - bet)) << "the count-down";
        EXPECT_EQ(session().coinTotalBeforeCharmsWon, coins - bet) << "what the result subtracts";
        // A spin is sent once the one before is answered, so two answers bring out all three
        // requests and leave the bet unfinished. The error sent below then fails it, which gives
        // back the coins and the single ticket that the next case needs.
        answerSpin(0);
        answerSpin(0);
        const auto& spins = service->requests["spin"];
        ASSERT_EQ(spins.size(), 3);
        double spun = 0;
        for (const auto& spin : spins)
            spun += spin.at(0).number() * spin.at(1).number();
        EXPECT_EQ(spun, bet) << "what the spins bet";

        reply("spinError", "out of order");
        dismissAlert("Sorry, there was a problem with your bet");
        game().wait(1);
    }
}

TEST_F(PartnerBetting, TheReelsTellHowTheWinComparesWithTheBet) {
    prepare();
    // The cases sit on the borders for a bet of 100: a win up to the bet, less than twice, less
    // than three times, and from three times on.
    const std::pair<unsigned, const char*> cases[] = {{1, "second"},   {100, "second"}, {101, "third"}, {199, "third"},
                                                      {200, "fourth"}, {299, "fourth"}, {300, "first"}};
    for (const auto& [won, symbol] : cases)
        EXPECT_THAT(game::torv::GameOverTorv::reelsFor(won, 100), testing::Each(symbol)) << won;
    // The symbols of a loss vary, so many draws are checked; three alike would look like a win.
    for (int loss = 0; loss < 300; ++loss) {
        const auto result = game::torv::GameOverTorv::reelsFor(0, 100);
        ASSERT_FALSE(result[0] == result[1] && result[1] == result[2]);
    }
}

TEST_F(PartnerBetting, AFailedBetGivesItsTicketBackAndTheNextOnePlaysOut) {
    openBetScreen(1);
    // Back does not close a bet screen that has just opened: the slider is still there to be
    // measured.
    game().back();
    const auto track = game().find({.className = "Slider"}).value().bounds;
    // The drag ends at the edge of the screen, beyond the track, and the bet stops at its highest
    // value.
    game().drag(track.centre(), {game().width(), track.centre().y}, 0.1);
    game().wait(4);
    EXPECT_TRUE(showsText(amount(3000)));

    press("Bet!");
    answerSpin(500);
    reply("spinError", R"({"error":"timeout"})");
    // This answer comes after the bet has failed. It must not send a third spin or add its 500:
    // two requests remain, and the bank is back at 10000.
    answerSpin(500);
    dismissAlert("Betting connection timed out, please try again");
    EXPECT_EQ(service->requests["spin"].size(), 2);
    EXPECT_EQ(TorvWrapper::betsAvailable, 1);
    EXPECT_EQ(bank(), amount(10000));

    reply("disconnected");
    press("Bet!");
    dismissAlert("Please try in few seconds");
    EXPECT_EQ(TorvWrapper::betsAvailable, 1);
    reply("loginSuccess", "{}");

    press("Bet!");
    for (int spin = 0; spin < 3; ++spin)
        answerSpin(0);
    // A carried charm, the worn one whose slot that takes, and one that the player does not own.
    reply("charmReward", R"([{"rank":769112,"reward":1,"usedPercentage":20},{"rank":754521,"reward":20,
                              "usedPercentage":80},{"rank":5,"reward":300},{"rank":769112,"reward":4000}])");
    game().wait(6);
    EXPECT_TRUE(showsText("No Coins Won!"));
    ASSERT_TRUE(game().waitFor({.text = "No win this time!"}));
    game().wait(8);
    EXPECT_TRUE(logged("showing depletion of 7% for charm: 754521 (from 73 to 80)"));
    // The rewards add up to 1 + 20 + 300 + 4000 = 4321, so the charm the player does not own and
    // the second entry of the same rank count as well. The bank ends at 10000 - 3000 + 4321 =
    // 11321.
    EXPECT_TRUE(showsText(amount(4321)));
    EXPECT_EQ(bank(), amount(10000 - 3000 + 4321));

    EXPECT_FALSE(showsText("Bet again!"));
    game().back();
    EXPECT_FALSE(shows("GameOverWonTorv"));
    EXPECT_TRUE(logged("playNextLevel"));
}

TEST_F(PartnerBetting, WhileTheConnectionIsLostTheBetScreenStillLeadsOnWithoutABet) {
    store("torvTutorialSeen", true);
    struct Case {
        unsigned tickets;
        const char* way;
    };
    for (const auto& [tickets, way] : {Case{0, "Continue"}, {2, "Bet later"}, {2, "back"}}) {
        SCOPED_TRACE(way);
        enterLevelLoggedIn();
        TorvWrapper::betsAvailable = tickets;
        player().win();
        ASSERT_TRUE(shows("GameOverTorv"));
        EXPECT_FALSE(showsText("Bet later")) << "a first visit";
        reply("disconnected");
        // The refused bet matters for the way out: "Bet later" is absent on the first visit and
        // can be pressed once a bet has been tried.
        if (tickets > 0) {
            press("Bet!");
            dismissAlert("Please try in few seconds");
        }
        clearLog();
        // The comparison goes through `std::string` to compare the text; two `const char*` would
        // compare addresses.
        way == std::string("back") ? game().back() : press(way);
        EXPECT_FALSE(shows("GameOverTorv"));
        EXPECT_TRUE(shows("GameOverOverlay") && logged("showCrossPromoAd"));
        EXPECT_EQ(TorvWrapper::betsAvailable, tickets);
        EXPECT_TRUE(service->requests["spin"].empty());
    }
}

TEST_F(PartnerBetting, BackAfterANoticeOnTheResultLeadsToTheLevelsResult) {
    store("torvTutorialSeen", true);
    for (const unsigned ticketsLeft : {0, 1}) {
        SCOPED_TRACE(ticketsLeft);
        enterLevelLoggedIn();
        // The bet itself uses up one ticket, so one more than `ticketsLeft` is needed.
        TorvWrapper::betsAvailable = ticketsLeft + 1;
        player().win();
        press("Bet!");
        for (int spin = 0; spin < 3; ++spin)
            answerSpin(100);
        ASSERT_TRUE(game().waitFor({.className = "GameOverWonTorv"}, 15));
        press("Spend your winnings!");
        game().wait(1);
        // Back closes one layer at a time: first the notice, then the result of the bet. A further
        // back on the level's own result changes nothing.
        game().back();
        ASSERT_TRUE(game().waitUntil([this] { return !shows("SpendWinnings"); }));
        clearLog();
        game().back();
        EXPECT_FALSE(shows("GameOverWonTorv"));
        EXPECT_TRUE(shows("GameOverOverlay"));
        EXPECT_EQ(logged("showCrossPromoAd"), ticketsLeft == 0) << "as Continue does, and only then";
        game().back();
        game().wait(1);
        EXPECT_TRUE(shows("GameOverOverlay"));
        EXPECT_EQ(game().screen(), "Game");
    }
}

TEST_F(PartnerBetting, ABetPlacedJustBeforeTheDeviceGoesOfflineEndsInItsResultOrInAnAlert) {
    store("torvTutorialSeen", true);
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        enterLevelLoggedIn();
        TorvWrapper::betsAvailable = 1;
        player().win();
        press("Bet!");
        // One of the three answers arrives before the connection goes, so the bet is caught
        // halfway and has to keep the 10 already won.
        answerSpin(10);
        game().wait(0.3);
        game().setOnline(false);
        reply("disconnected");
        game().wait(3);
        EXPECT_TRUE(shows("GameOverTorv") && shows("SlotMachine"));
        EXPECT_FALSE(shows("Alert"));

        if (answered) {
            game().setOnline(true);
            // Slightly longer than the 5 s between attempts to log in, so exactly one request is
            // expected. After it the same bet goes on, and 10 + 20 + 30 gives the 60 shown.
            game().wait(5.5);
            ASSERT_EQ(service->requests["login"].size(), 1);
            reply("loginSuccess", "{}");
            answerSpin(20);
            answerSpin(30);
            EXPECT_TRUE(game().waitFor({.text = "Won 60!"}, 8));
            ASSERT_TRUE(game().waitFor({.className = "GameOverWonTorv"}, 15));
            EXPECT_EQ(TorvWrapper::betsAvailable, 0);
        } else {
            game().wait(TorvWrapper::answerSeconds);
            dismissAlert("Your bet could not be confirmed");
            EXPECT_FALSE(shows("GameOverTorv"));
            EXPECT_TRUE(shows("GameOverOverlay"));
            EXPECT_EQ(TorvWrapper::betsAvailable, 1);
        }
    }
}

TEST_F(PartnerBetting, ABetThatTheServiceDoesNotConfirmCostsNothingAndLeadsOn) {
    store("torvTutorialSeen", true);
    struct Case {
        const char* spin;
        /// Until the bet fails.
        double seconds;
        const char* way;
    };
    for (const auto& [spin, seconds, way] : {Case{"silent", TorvWrapper::answerSeconds, "back"},
                                             {"garbled", 0, "Bet later"},
                                             {"drops", TorvWrapper::answerSeconds, "back"}}) {
        SCOPED_TRACE(spin);
        options.settings["partner.spin"] = spin;
        storeAccount();
        start();
        press("Continue");
        enterFreePlay("easy");
        player().begin();
        TorvWrapper::betsAvailable = 2;
        player().win();
        ASSERT_TRUE(shows("GameOverTorv"));
        game().wait(2);
        const std::string before = bank();

        press("Bet!");
        // An unreadable answer fails the bet at once and has no waiting time to check. Otherwise
        // the first wait ends 1 s before the limit, with the bet already taken from the bank
        // shown, and the 1.5 s below pass the limit by half a second.
        if (seconds > 0) {
            game().wait(seconds - 1);
            EXPECT_TRUE(shows("SlotMachine") && !shows("Alert")) << "still waiting";
            EXPECT_NE(bank(), before);
        }
        game().wait(1.5);
        dismissAlert("Your bet could not be confirmed, so your ticket is given back");
        game().wait(1);
        EXPECT_FALSE(shows("SlotMachine"));
        EXPECT_EQ(TorvWrapper::betsAvailable, 2);
        EXPECT_EQ(bank(), before);
        EXPECT_TRUE(session().loggedIn()) << "a lost connection is restored meanwhile";

        // Late answers belong to the bet that has failed.
        for (int late = 0; late < 3; ++late)
            answerSpin(900);
        // Three answers of 900 would complete a bet with 2700 if they were counted; the wait gives
        // such a result time to appear.
        game().wait(8);
        EXPECT_FALSE(shows("GameOverWonTorv") || showsText("Won " + amount(2700) + "!"));
        EXPECT_TRUE(logged("the late answer to a spin that has already ended is dropped"));

        clearLog();
        way == std::string("back") ? game().back() : press(way);
        EXPECT_FALSE(shows("GameOverTorv"));
        EXPECT_TRUE(shows("GameOverOverlay") && logged("showCrossPromoAd"));
        EXPECT_EQ(TorvWrapper::betsAvailable, 2);
    }
}

TEST_F(PartnerBetting, WithoutPlayerDataTheScreensShowZerosAndTheNoticesLeadToTheStore) {
    store("optInShown", true);
    store("torvTutorialSeen", true);
    start();
    session().loadGameOver();
    EXPECT_EQ(bank(), "0");
    EXPECT_TRUE(showsText("Guest3489") && showsText("No tickets found!"));
    press("Continue");
    EXPECT_FALSE(shows("GameOverTorv"));

    // Both notices are opened on the same session. The log is cleared before each, so the second
    // cannot pass on the entry left by the first.
    for (const auto open : {&TorvWrapper::loadOutOfCharms, &TorvWrapper::loadSpendWinnings}) {
        clearLog();
        (session().*open)();
        game().tapOn({.name = "downloadApp"});
        game().wait(1);
        EXPECT_TRUE(logged("openUrl market://details?id=com.torvale.glimmora"));
    }
}

/// A plain HTTP server on the loopback address, which answers every request with the same picture.
class PlainServer {
public:
    explicit PlainServer(const std::filesystem::path& picture) {
        std::ostringstream bytes;
        bytes << std::ifstream(picture, std::ios::binary).rdbuf();
        server_.Get(".*", [this, png = bytes.str()](const httplib::Request&, httplib::Response& reply) {
            ++asked;
            reply.set_content(png, "image/png");
        });
        // The port is bound here, before the thread starts, so it is known when the constructor
        // returns.
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
    }
    // Stopping makes the listening call return. The thread joins when it is destroyed, right after
    // this body, and would wait for ever without the stop.
    ~PlainServer() { server_.stop(); }

    int port;
    // Counted on the server's thread and read on the test's, hence atomic.
    std::atomic<int> asked = 0;

private:
    // Declared before the thread and so destroyed after it: the thread uses the server until it
    // has joined.
    httplib::Server server_;
    std::jthread thread_;
};

TEST_F(PartnerBetting, APictureComesOverHttpsAlone) {
    const std::filesystem::path picture = appFile("served/avatars/male.png");
    // The picture exists and the server would deliver it, so a refusal can come from the kind of
    // address alone.
    const PlainServer plain(picture);
    start();
    for (const std::string& address :
         {"file://" + picture.string(), fmt::format("http://127.0.0.1:{}/avatars/male.png", plain.port)}) {
        SCOPED_TRACE(address);
        clearLog();
        const auto loader = Root::inst->add<game::torv::AssetURLLoader>(address, 50, 50);
        EXPECT_TRUE(game().waitUntil([this] { return logged("Error "); }));
        EXPECT_EQ(loader->numChildren(), 0);
    }
    // Zero requests show that the address is turned down before a connection is made, and not
    // after the picture has arrived.
    EXPECT_EQ(plain.asked, 0);
}

} // namespace
