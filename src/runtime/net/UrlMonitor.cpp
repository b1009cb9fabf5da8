/*
 * `probeWhenDue` clears `dueAt_` when it begins a probe, and `report` sets it again with the
 * answer. In between, frames start no further probe, and the interval counts from the answer.
 */
#include "runtime/net/UrlMonitor.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/core/Lifecycle.hpp"

namespace runtime::net {

UrlMonitor::UrlMonitor(std::string url, int idleTimeout, double pollInterval)
    : probe_{.url = std::move(url), .headOnly = true, .idleTimeout = idleTimeout}, pollInterval_(pollInterval) {}

void UrlMonitor::start() {
    stop();
    available_.reset();
    dueAt_ = core::Clock::current().elapsed();
    core::Lifecycle::current().nativeFrame.connect({this, &UrlMonitor::probeWhenDue});
}

void UrlMonitor::probeWhenDue() {
    if (!dueAt_ || core::Clock::current().elapsed() < *dueAt_)
        return;
    dueAt_.reset();
    auto& network = Network::current();
    if (const auto online = network.pretendedOnline())
        report(*online);
    else
        network.fetch(probe_, {this, [this](const Response& response) { report(response.ok()); }});
}

void UrlMonitor::report(bool available) {
    dueAt_ = core::Clock::current().elapsed() + pollInterval_;
    // An empty `available_` differs from both true and false, so the first result after `start` is
    // emitted either way.
    if (std::exchange(available_, available) != available)
        status.emit(available);
}

} // namespace runtime::net
