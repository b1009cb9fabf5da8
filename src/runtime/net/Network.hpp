#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/core/Signal.hpp"

#include <optional>
#include <string>
#include <vector>

namespace runtime::net {

/// An HTTP or HTTPS request; any other scheme fails. Nothing is cached and certificates are always checked, against
/// the system's authorities and the file that the setting "caFile" names.
struct Request {
    std::string url;
    bool headOnly = false;
    /// Refuses plain HTTP, also as the target of a redirect.
    bool httpsOnly = false;
    std::size_t maxBytes = 8 << 20;
    /// The request fails after this many seconds without data.
    int idleTimeout = 30;
    /// Further header lines, each as "Name: value".
    std::vector<std::string> headers;
};

struct Response {
    /// Empty when the whole body came with a status of 200 to 299.
    std::string error;
    std::string body;
    /// The HTTP status; 0 when there was no reply.
    int status = 0;

    bool ok() const { return error.empty(); }
};

class Transfer;

/// Transfers in the background, and what the system knows about the network.
class Network : public core::Service<Network> {
public:
    Network();
    ~Network();

    /// The system reports that the network has changed.
    core::Signal<> changed;

    /// `done` may move the body away. `progress` gets the bytes received and the total, which is 0 while unknown.
    core::Handle fetch(Request request, core::Callback<Response&> done,
                       core::Callback<std::size_t, std::size_t> progress = {});

    /// Makes reachability probes give this answer without asking; when it is false, every transfer fails too.
    void pretend(bool online);
    std::optional<bool> pretendedOnline() const { return pretendedOnline_; }
    /// Makes every later transfer fail, whatever is pretended: for a tool whose addresses might lead anywhere.
    void refuseTransfers() { refusing_ = true; }

    bool busy() const { return !requests_.empty(); }

    /// Reports progress and results. The host calls it every frame.
    void update();

private:
    struct Pending;

    std::optional<bool> pretendedOnline_;
    bool refusing_ = false;
    std::vector<std::shared_ptr<Pending>> requests_;
};

} // namespace runtime::net
