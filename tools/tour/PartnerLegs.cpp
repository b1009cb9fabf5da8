/*
 * Walks through the partner's edition: one leg covers opting in, login and guest account, the
 * other a level with a ticket and the bets that follow it. Both start by creating a local content
 * server and pointing the options at it, which has to happen before the launch and to last until
 * the leg ends.
 */
#include "game/Root.hpp"
#include "game/torv/OutOfCharms.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "runtime/host/Installation.hpp"
#include "tools/content/Server.hpp"
#include "tools/tour/Legs.hpp"

namespace tools::tour {
namespace {

/// Serves the partner's pictures to a leg, for as long as it exists.
class PartnerEdition {
public:
    explicit PartnerEdition(Tour& tour)
        : server_({.home = folder_ / "server",
                   .pictures = runtime::host::Installation::defaultPackage() / "served",
                   .port = 0}) {
        // The port and the certificate can be read only now that the server exists; port 0 leaves
        // the choice of a number to the system.
        tour.options.manifest = "useTorvale,true";
        tour.options.settings["artSetServer"] = "https://localhost:" + std::to_string(server_.port());
        tour.options.settings["caFile"] = server_.certificate();
    }

private:
    // Declared before the server, so that it exists when the server's home is placed in it and is
    // removed only after the server is gone.
    support::TemporaryFolder folder_;
    content::Server server_;
};

void collectATicket(Tour& tour) {
    // One find at a time, each with up to 5.1 seconds for a ticket to show. The loop also ends
    // when nothing is left to find; if there is no ticket then, `value()` below throws.
    do
        tour.player().find(1);
    while (!tour.game().waitFor({.className = "Ticket"}, 5.1) && !tour.player().asked().empty());
    tour.look("ticket", 3);
    tour.game().tap(tour.game().find({.texture = "ticket"}).value().bounds.centre());
    tour.look("ticket-found");
    tour.press("Continue");
    tour.game().wait(2);
}

void betUntilALevelUp(Tour& tour) {
    // The account's level rises within twenty spins.
    game::torv::TorvWrapper::betsAvailable = 8;
    tour.press("Bet!");
    tour.look("spinning", 2);
    tour.await("GameOverWonTorv");
    tour.look("winnings", 4);
    // Has no count of its own: it ends with the overlay, or with the exception from `await` when a
    // spin brings no result.
    while (!tour.game().waitFor({.className = "LevelUpOverlay"}, 6)) {
        tour.press("Bet again!");
        tour.press("Bet!");
        tour.game().wait(7);
        tour.await("GameOverWonTorv");
    }
    tour.look("level-up");
    tour.press("Continue");
    tour.game().wait(4);
}

} // namespace

void partnerAccount(Tour& tour) {
    // Needs a name: an unnamed temporary would be destroyed at the end of this line, and its
    // server with it.
    const PartnerEdition edition(tour);
    tour.launch();
    tour.await("OptIn");
    tour.look("opt-in");
    tour.tap({.name = "downloadApp"});
    tour.look("start", 4);
    tour.press("Login");
    tour.look("login");
    tour.press("Login");
    tour.look("login-refused");
    // The refused login leads nowhere, so the leg returns to the start page and goes on as a
    // guest.
    tour.game().page("torvStartupFirst");
    tour.press("Play as Guest (Male)");
    tour.look("spinner", 0.15);
    tour.await("DailyReturnBonus");
    tour.look("return-bonus", 5);
    tour.press("Continue");
    tour.look("menu");
    tour.game().page("torv_home");
    tour.look("home");
    tour.press("Register Account");
    tour.look("register");
}

void partnerBets(Tour& tour) {
    const PartnerEdition edition(tour);
    tour.launch();
    tour.tap({.name = "downloadApp"});
    tour.press("Play as Guest (Female)");
    tour.await("DailyReturnBonus");
    tour.press("Continue");
    tour.game().wait(2);
    tour.player().chooseFreePlay("easy", "normal", 0);
    tour.player().begin();
    collectATicket(tour);
    tour.player().find();
    tour.player().reachResult();
    // The pictures share a name but not a file, since `look` numbers them.
    for (int step = 0; step < 4; ++step) {
        tour.look("header-tour");
        tour.press("Next");
    }
    tour.look("bet");
    betUntilALevelUp(tour);
    tour.press("Spend your winnings!");
    tour.look("spend");
    tour.close();
    // Put on the current screen directly, without playing until it would appear.
    game::Root::inst->currentScreen->add<game::torv::OutOfCharms>();
    tour.look("out-of-charms");
}

} // namespace tools::tour
