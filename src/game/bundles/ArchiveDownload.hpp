#pragma once

#include "game/Prelude.hpp"
#include "runtime/net/Network.hpp"

namespace game::bundles {

/// Fetches an art set's archive into memory over HTTPS.
///
/// A server that has yet to make the archive may answer 202 with how far it has come, from 0 to 1. It is then asked
/// again until the archive comes, and the wait counts towards the progress. Any static web server will do as well.
class ArchiveDownload : public Object {
public:
    struct Listener {
        Callback<double> onProgress;
        /// May move the bytes away.
        Callback<std::string&> onComplete;
        Callback<const std::string&> onError;
    };

    /// Starts at once. `expectedMegabytes` stands in for the total when the server gives none.
    ArchiveDownload(std::string url, int expectedMegabytes, Listener listener);

    void stop() { endOwned(); }

private:
    void request();
    void onBytes(std::size_t received, std::size_t total);
    void onResponse(runtime::net::Response& response);
    void awaitArchive(const std::string& serverProgress);

    std::string url_;
    std::size_t expectedBytes_;
    Listener listener_;
    /// The part of the progress that was spent waiting for the server.
    double waited_ = 0;
};

} // namespace game::bundles
