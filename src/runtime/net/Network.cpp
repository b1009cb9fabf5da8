/*
 * Each `fetch` puts a shared Pending into `requests_`, and `update` passes progress and results
 * from the transfer's thread to the callbacks on the thread that calls it. A request that may not
 * run is queued without a transfer, so that its failure also reaches `done` from `update` and not
 * from within `fetch`.
 */
#include "runtime/net/Network.hpp"

#include "runtime/core/Settings.hpp"
#include "runtime/net/Transfer.hpp"

namespace runtime::net {

struct Network::Pending : core::Subscription {
    core::Callback<Response&> done;
    core::Callback<std::size_t, std::size_t> progress;
    std::size_t reported = 0;
    /// None when the network is down.
    std::unique_ptr<Transfer> transfer;

    void update() {
        if (!transfer || transfer->finished()) {
            Response response = transfer ? transfer->takeResponse() : Response{"the network is down"};
            // Set before the callback runs, so that the request already counts as ended whatever
            // `done` does.
            ended = true;
            done(response);
        } else if (const std::size_t received = transfer->received(); received != std::exchange(reported, received)) {
            progress(received, transfer->total());
        }
    }
};

Network::Network() = default;
Network::~Network() = default;

core::Handle Network::fetch(Request request, core::Callback<Response&> done,
                            core::Callback<std::size_t, std::size_t> progress) {
    const auto pending = std::make_shared<Pending>();
    pending->owner = done.lifetime();
    pending->done = std::move(done);
    pending->progress = std::move(progress);
    if (pretendedOnline_.value_or(true) && !refusing_)
        pending->transfer = std::make_unique<Transfer>(std::move(request), core::Settings::current().get("caFile"));
    requests_.push_back(pending);
    return core::Handle(pending);
}

void Network::pretend(bool online) {
    pretendedOnline_ = online;
    if (!online)
        for (const auto& pending : requests_)
            pending->transfer.reset();
    changed.emit();
}

void Network::update() {
    // Loops over a copy, because a callback may call `fetch`, which appends to `requests_` and can
    // move its elements.
    for (const auto& pending : std::vector(requests_))
        if (pending->active())
            core::guarded([&] { pending->update(); });
    std::erase_if(requests_, [](const auto& pending) { return !pending->active(); });
}

} // namespace runtime::net
