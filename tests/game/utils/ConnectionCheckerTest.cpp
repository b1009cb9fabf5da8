/*
 * Runs the checker against a real local HTTPS server and counts its reports, with the clock and
 * the frames driven by hand. It shows that time passing brings no further probe: only the start
 * and a signal that the network has changed do.
 */
#include "game/utils/ConnectionChecker.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/net/Network.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/content/Server.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace game::utils {
namespace {

using namespace runtime;

/// Without the harness, which never asks the network.
TEST(ConnectionCheckerTest, ProbesOnceAtTheStartAndOnceAfterEachChangeOfTheNetwork) {
    const support::TemporaryFolder home;
    // Held in an optional so that the test can shut it down midway. Port 0 lets the system pick a
    // free one, which is why the address is built from the server afterwards.
    std::optional<tools::content::Server> server(tools::content::Options{.home = home.path(), .port = 0});
    core::Clock clock;
    core::Lifecycle lifecycle;
    core::Settings settings;
    // The address and the certificate have to be in the settings before the checker is built.
    settings.set("probeUrl", "https://localhost:" + std::to_string(server->port()) + "/");
    settings.set("caFile", server->certificate());
    net::Network network;

    const core::Owner owner;
    std::vector<std::string> reports;
    const ConnectionChecker checker({&owner, [&](const std::string& status) { reports.push_back(status); }}, nullptr);
    const auto runSomeSeconds = [&] {
        for (int second = 0; second < 3; ++second) {
            clock.advance(1);
            lifecycle.nativeFrame.emit();
            // Waits for the requests under way to finish, so that their reports are in before the
            // test compares them; the yield lets other threads work meanwhile.
            for (; network.busy(); std::this_thread::yield())
                network.update();
        }
    };

    runSomeSeconds();
    network.changed.emit();
    runSomeSeconds();
    // The server is gone, but nothing has signalled a change, so the list of reports must stay as
    // it was.
    server.reset();
    runSomeSeconds();
    EXPECT_THAT(reports, testing::ElementsAre("connected", "connected"));
    network.changed.emit();
    runSomeSeconds();
    EXPECT_THAT(reports, testing::ElementsAre("connected", "connected", "disconnected"));
}

} // namespace
} // namespace game::utils
