/*
 * A local HTTP server on its own thread answers real requests, so that fetches and the URL monitor
 * run against true connections. Each test gets a fresh server on a free port. Fetches are
 * asynchronous, and the harness is pumped until the answer has come.
 */
#include "runtime/net/Network.hpp"

#include "runtime/net/UrlMonitor.hpp"
#include "tests/support/RuntimeTest.hpp"

#include <httplib.h>

namespace runtime::net {
namespace {

class NetworkTest : public support::RuntimeTest {
protected:
    NetworkTest() {
        server.set_tcp_nodelay(true);
        server.Get("/body", [](const auto&, auto& reply) { reply.set_content(std::string(1000, 'x'), "text/plain"); });
        server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/body"); });
        server.Get("/to-file", [this](const auto&, auto& reply) { reply.set_redirect(fileUrl); });
        server.Get("/short", [](const auto&, auto& reply) {
            // It promises 1000 bytes, sends two and breaks off, which gives a body cut short.
            reply.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("xx", 2);
                return false;
            });
        });
        // The port is bound before the thread starts, so the address is known here. The
        // constructor then waits until the server runs, and no test can ask too early.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~NetworkTest() override { stopServer(); }

    // May be called twice: the monitor's test stops the server itself and the destructor does so
    // again, when there is no thread left to join.
    void stopServer() {
        server.stop();
        if (serving.joinable())
            serving.join();
    }

    Response fetch(Request request) {
        std::optional<Response> answer;
        // The answer is copied out of the callback, as the response is only lent to it by
        // reference.
        Network::current().fetch(std::move(request), {this, [&](Response& response) { answer = response; }});
        harness.waitUntil([&] { return answer.has_value(); });
        return answer.value();
    }

    const std::string fileUrl = "file://" + write("private.txt", "private").string();
    httplib::Server server;
    std::string base;
    std::thread serving;
};

TEST_F(NetworkTest, OnlyAWholeBodyFromAnAllowedAddressIsASuccess) {
    EXPECT_EQ(fetch({base + "/moved"}).body.size(), 1000U);

    // The limit of 999 is one byte below the size of the body. The file is refused both when asked
    // for directly and when a redirect leads to it.
    const Request failing[] = {{base + "/absent"},
                               {base + "/short"},
                               {base + "/to-file"},
                               {fileUrl},
                               {.url = base + "/body", .maxBytes = 999},
                               {.url = base + "/body", .httpsOnly = true}};
    for (const Request& request : failing)
        EXPECT_FALSE(fetch(request).ok()) << request.url;
}

TEST_F(NetworkTest, TheMonitorReportsTheFirstAnswerAndThenOnlyChanges) {
    Network asking; // unlike the harness's, it does not pretend
    std::vector<bool> reports;
    UrlMonitor monitor(base + "/body", 2, 0.1);
    monitor.status.connect({this, [&](bool available) { reports.push_back(available); }});
    const auto runUntil = [&](std::size_t count, double seconds) {
        // The predicate also drives `asking`, whose requests would otherwise make no progress
        // while the harness waits.
        harness.waitUntil([&] { return asking.update(), reports.size() == count; }, seconds);
    };

    monitor.start();
    runUntil(1, 30);
    // This wait is expected to run out. The server goes on answering, and a repeated report would
    // put a second `true` into the list checked at the end.
    runUntil(2, 0.5);
    stopServer();
    runUntil(2, 30);
    EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

} // namespace
} // namespace runtime::net
