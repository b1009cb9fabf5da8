/*
 * Answers a few fixed routes over HTTPS from a listener on a thread of its own. The constructor
 * adds the routes, binds the port and returns once the listener runs. Handlers run on the
 * library's threads and share the archives and the atomic `stopping`. The destructor sets that
 * flag, which ends the loops of waiting downloads, then stops the listener; destroying the parts
 * joins the thread.
 */
#include "tools/content/Server.hpp"

#include "runtime/core/Files.hpp"
#include "tools/content/Archives.hpp"
#include "tools/content/Identity.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include <csignal>

namespace tools::content {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

constexpr const char* loopback = "127.0.0.1";
constexpr const char* archiveFolder = "vell-art-set-zips";
// The wait asked of each call to `request`, and so roughly how late a waiting download notices
// `stopping`.
constexpr auto patience = 100ms;

constexpr int accepted = 202;
constexpr int notFound = 404;

/// Links are not followed, since they could lead out of the folder.
void sendFile(const fs::path& file, const char* type, Response& response) {
    std::error_code ignored;
    if (fs::is_regular_file(fs::symlink_status(file, ignored)))
        response.set_content(runtime::core::readFile(file), type);
    else
        response.status = notFound;
}

/// The library's own choice would let two servers share a port.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

struct Server::Parts {
    explicit Parts(const Options& options)
        : identity(options.home), archives(options.home / archiveFolder, options.baker),
          https(identity.certificate.c_str(), identity.key.c_str()) {}

    void addRoutes(const fs::path& pictures) {
        https.Get("/", [](const Request&, Response& response) { response.set_content("Mossvale\n", "text/plain"); });
        // `\w` admits letters, digits and underscores, so an id holds no slash and no dot.
        https.Get(fmt::format(R"(/{}/(\w+)\.zip)", archiveFolder),
                  [this](const Request& request, Response& response) { sendArchive(request, response); });
        // The handler outlives the reference, so it keeps a copy of the path. The group leaves out
        // the leading slash: "/avatars/a1.png" gives "avatars/a1.png". With the slash it would be
        // an absolute path, and `/` would drop `pictures`.
        https.Get(R"(/((?:avatars|charms)/\w+\.png))", [pictures](const Request& request, Response& response) {
            sendFile(pictures / request.matches.str(1), "image/png", response);
        });
    }

    void sendArchive(const Request& request, Response& response) {
        const std::string id = request.matches[1];
        const bool waits = request.get_header_value("Prefer") != "respond-async";
        Archives::Status status;
        // An archive is asked for at least once. With "respond-async" it stays at that: a bake at
        // a quarter answers 202 and "0.2500".
        do
            status = archives.request(id, patience);
        while (status.state == Archives::State::Baking && waits && !stopping);

        // `Failed` goes this way as well, and becomes a 404 when there is no file.
        if (status.state != Archives::State::Baking)
            return sendFile(archives.file(id), "application/zip", response);
        // A request that waits gets here only when the server is stopping.
        response.status = waits ? notFound : accepted;
        response.set_content(fmt::format("{:.4f}\n", status.progress), "text/plain");
    }

    void listen(int wantedPort) {
        if (!https.is_valid())
            throw std::runtime_error("cannot use " + identity.certificate.string());
        https.set_socket_options(reuseAddressOnly);
        https.set_tcp_nodelay(true);
        https.set_keep_alive_max_count(1); // so that no idle connection holds up the stop
        port = wantedPort == 0 ? https.bind_to_any_port(loopback) : wantedPort;
        const bool bound = wantedPort == 0 ? port > 0 : https.bind_to_port(loopback, port);
        if (!bound)
            throw PortTaken(fmt::format("port {} is taken", wantedPort));
        thread = std::jthread([this] { https.listen_after_bind(); });
        while (!https.is_running()) // a stop before this would be lost
            std::this_thread::yield();
    }

    // The order of the members matters. `https` is built from the files that `identity` has made
    // sure of, and `thread`, declared last, is destroyed first, so it is joined while all that its
    // handlers use still exists.
    Identity identity;
    Archives archives;
    httplib::SSLServer https;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::jthread thread;
};

Server::Server(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    std::signal(SIGPIPE, SIG_IGN); // a player may abandon a download
    parts_->addRoutes(options.pictures);
    parts_->listen(options.port);
}

Server::~Server() {
    // Set before the stop, since a handler that went on waiting for a bake would hold up the end
    // of the listener's thread.
    parts_->stopping = true;
    parts_->https.stop();
}

int Server::port() const {
    return parts_->port;
}

const fs::path& Server::certificate() const {
    return parts_->identity.certificate;
}

} // namespace tools::content
