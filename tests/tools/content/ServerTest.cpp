/*
 * Asks a running content server for files over HTTPS, with a shell script in the baker's place.
 * The script adds the ID it is given to `bakes`, fails for IDs other than snow, and otherwise
 * waits for the file `go`. A test thus decides when a bake may end, and reads from `bakes` how
 * many were begun. Replacing `server` by emplace() acts as a restart over the same home folder.
 */
#include "tools/content/Server.hpp"

#include "runtime/core/Files.hpp"
#include "runtime/storage/Files.hpp"
#include "tests/support/BadDisk.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fcntl.h>

#include <optional>

namespace tools::content {
namespace {

namespace fs = std::filesystem;
using runtime::core::readFile;
using runtime::storage::writeAtomically;

/// Called as `baker --archive ID --out DIR`. It is half done at once, and finishes when the file "go" appears.
constexpr const char* fakeBaker = R"sh(#!/bin/sh
cd "$(dirname "$0")"
echo "$2" >> bakes
[ "$2" = snow ] || exit 1
echo "[1/2] scene"
until [ -e go ]; do sleep 0.01; done
mkdir -p "$4" && printf archive > "$4/$2.zip"
)sh";

class ContentServerTest : public testing::Test {
protected:
    ContentServerTest() {
        writeAtomically(options.baker, fakeBaker);
        // The script has to be executable before a server can run it.
        fs::permissions(options.baker, fs::perms::owner_all);
        server.emplace(options);
    }

    httplib::Response get(const std::string& path, const httplib::Headers& headers = {}) {
        httplib::SSLClient client("localhost", server->port());
        client.set_ca_cert_path(server->certificate().c_str());
        // Paths go out as written, so that dots spelled %2e reach the server in that form.
        client.set_url_encode(false);
        const auto result = client.Get(path, headers);
        // If no answer came, an empty response lets the caller's expectations fail, where reading
        // the missing result would not be allowed.
        return result ? *result : httplib::Response();
    }

    // The order matters: `options` is built from `folder`, and destruction in reverse ends the
    // server before its folder is removed.
    support::TemporaryFolder folder;
    // Port 0 lets the system pick a free one, which server->port() then gives.
    Options options{.home = folder / "home", .pictures = folder / "pictures", .baker = folder / "baker", .port = 0};
    std::optional<Server> server;
    const std::string snow = "/vell-art-set-zips/snow.zip";
    const httplib::Headers impatient = {{"Prefer", "respond-async"}};
};

TEST_F(ContentServerTest, BakesAnArchiveOnceAndTellsItsProgressMeanwhile) {
    double progress = 0;
    // At least two answers are needed to see the progress rise, and the script reports its first
    // of two steps before it blocks.
    for (int asked = 0; asked < 2 || progress < 0.5; ++asked) {
        const httplib::Response waiting = get(snow, impatient);
        ASSERT_EQ(waiting.status, 202);
        ASSERT_GT(std::stod(waiting.body), progress);
        progress = std::stod(waiting.body);
    }
    writeAtomically(folder / "go", "");
    // Without the header the request waits for the bake, which can end now that `go` exists.
    EXPECT_EQ(get(snow).body, "archive");

    // The new server has to find the archive on disk, so `bakes` still holds one line.
    server.emplace(options);
    EXPECT_EQ(get(snow, impatient).body, "archive");
    EXPECT_EQ(readFile(folder / "bakes"), "snow\n");

    // A baker built since may draw the set otherwise.
    const fs::path archive = options.home / "vell-art-set-zips/snow.zip";
    // An archive older than its baker is out of date. The first request bakes it again and the
    // second is served the fresh one, which makes two lines in all.
    fs::last_write_time(archive, fs::last_write_time(options.baker) - std::chrono::hours(1));
    EXPECT_EQ(get(snow).body, "archive");
    EXPECT_EQ(get(snow).body, "archive");
    EXPECT_EQ(readFile(folder / "bakes"), "snow\nsnow\n");
}

TEST_F(ContentServerTest, TriesAFailedBakeAgainAndStopsInTheMiddleOfOne) {
    EXPECT_EQ(get("/vell-art-set-zips/unknown.zip").status, 404);
    EXPECT_EQ(get("/vell-art-set-zips/unknown.zip").status, 404);
    EXPECT_EQ(readFile(folder / "bakes"), "unknown\nunknown\n");

    // This test never writes `go`, so the baker is still in its loop when the server is destroyed.
    EXPECT_EQ(get(snow, impatient).status, 202);
    server.reset(); // would never return if the baker were left to finish
}

TEST_F(ContentServerTest, AReportThatCannotBeWrittenIsLostAndTheServerGoesOn) {
    const fs::path reports = folder / "reports";
    const int terminal = dup(STDERR_FILENO);
    const int file = open(reports.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(file, STDERR_FILENO);
    {
        // With the default room of 0, even the first byte of the report fails. The end of the
        // block lifts the limit before the second request.
        const support::FullDisk full;
        EXPECT_EQ(get("/vell-art-set-zips/unknown.zip").status, 404);
    }
    EXPECT_EQ(get("/vell-art-set-zips/unknown.zip").status, 404);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(file);
    // Only the second request's report is there.
    EXPECT_EQ(readFile(reports), "content-server: " + options.baker.string() + " could not bake unknown. \n");
}

TEST_F(ContentServerTest, ServesTheProbeAndThePicturesAndNothingElse) {
    writeAtomically(folder / "pictures/charms/7.png", "charm");
    writeAtomically(folder / "secret.png", "secret");
    fs::create_symlink(folder / "secret.png", folder / "pictures/charms/link.png");

    EXPECT_EQ(get("/").status, 200);
    EXPECT_EQ(get("/charms/7.png").body, "charm");
    // Both key.pem and secret.png exist, so for them a 404 means refusal, not absence. The name
    // --list would reach the baker looking like an option.
    for (const char* path : {"/key.pem", "/vell-art-set-zips/../key.pem", "/charms/../../secret.png",
                             "/charms/%2e%2e%2f%2e%2e%2fsecret.png", "/charms/link.png", "/charms/8.png",
                             "/vell-art-set-zips/--list.zip", "/vell-art-set-zips/"})
        EXPECT_EQ(get(path).status, 404) << path;
    // No baker was started, not even for the odd archive names.
    EXPECT_FALSE(fs::exists(folder / "bakes"));
}

TEST_F(ContentServerTest, KeepsItsCertificateUnlessItIsDamagedAndSharesNoPort) {
    const std::string first = readFile(server->certificate());
    Options samePort = options;
    samePort.port = server->port();
    EXPECT_THROW(Server{samePort}, PortTaken);

    // emplace() destroys the old server before it builds the new one, which frees the port.
    server.emplace(samePort);
    EXPECT_EQ(readFile(server->certificate()), first);
    EXPECT_EQ(fs::status(folder / "home/key.pem").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // With an unreadable key, the next start has to come up with a pair that works, as the request
    // over TLS shows.
    writeAtomically(folder / "home/key.pem", "torn");
    server.emplace(options);
    EXPECT_EQ(get("/").status, 200);
}

} // namespace
} // namespace tools::content
