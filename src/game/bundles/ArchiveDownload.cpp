/*
 * Fetches an archive that the server may still be preparing. A 202 answer carries the server's
 * progress as a number, and the request is repeated after a pause until another answer ends the
 * exchange with the archive or an error. Waiting and transfer share one progress bar, joined by
 * `waited_`, the part that waiting has already filled.
 */
#include "game/bundles/ArchiveDownload.hpp"

#include "runtime/motion/Timers.hpp"

#include <algorithm>
#include <charconv>

namespace game::bundles {
namespace {

using runtime::net::Network;
using runtime::net::Response;

constexpr std::size_t megabyte = 1 << 20;
constexpr std::size_t largestArchive = 256 * megabyte;
/// Fewer bytes than this may be a server's progress note, and would barely move the bar if they are not.
constexpr std::size_t smallestReport = 64;

constexpr int statusOk = 200;
constexpr int statusAccepted = 202;
constexpr double askAgainSeconds = 0.25;
constexpr double waitingShare = 0.95;

} // namespace

// At least one megabyte is assumed, so `onBytes` never divides by zero when the total is unknown.
ArchiveDownload::ArchiveDownload(std::string url, int expectedMegabytes, Listener listener)
    : url_(std::move(url)), expectedBytes_(std::max(expectedMegabytes, 1) * megabyte), listener_(std::move(listener)) {
    request();
}

void ArchiveDownload::request() {
    Network::current().fetch(
        {.url = url_, .httpsOnly = true, .maxBytes = largestArchive, .headers = {"Prefer: respond-async"}},
        {this, &ArchiveDownload::onResponse}, {this, &ArchiveDownload::onBytes});
}

void ArchiveDownload::onBytes(std::size_t received, std::size_t total) {
    if (received < smallestReport)
        return;
    const double ratio = static_cast<double>(received) / static_cast<double>(total > 0 ? total : expectedBytes_);
    // The transfer fills what waiting left: with `waited_` at 0.5, half the bytes give 0.75. The
    // cap matters when the archive outgrows its expected size.
    listener_.onProgress(waited_ + (1 - waited_) * std::min(ratio, 1.0));
}

void ArchiveDownload::onResponse(Response& response) {
    if (!response.ok())
        listener_.onError(response.error);
    else if (response.status == statusAccepted)
        awaitArchive(response.body);
    else if (response.status != statusOk)
        listener_.onError("HTTP status " + std::to_string(response.status));
    else
        listener_.onComplete(response.body);
}

void ArchiveDownload::awaitArchive(const std::string& serverProgress) {
    double ratio = -1;
    std::from_chars(serverProgress.data(), serverProgress.data() + serverProgress.size(), ratio);
    // Text that is no number leaves the -1 in place, and the negated test turns away NaN as well.
    if (!(ratio >= 0 && ratio <= 1))
        return listener_.onError("the server sent no archive");
    // A ratio of 0.5 gives 0.475, and a lower one later does not move the bar back.
    waited_ = std::max(waited_, ratio * waitingShare);
    startTimeout(askAgainSeconds, {this, &ArchiveDownload::request});
    listener_.onProgress(waited_);
}

} // namespace game::bundles
