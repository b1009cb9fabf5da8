#pragma once

#include "runtime/net/Network.hpp"

namespace runtime::net {

/// Watches whether a web address answers HEAD requests. Destroying it stops it.
class UrlMonitor : public core::Owner {
public:
    /// A probe fails after `idleTimeout` seconds without data; the next follows `pollInterval` seconds after it.
    UrlMonitor(std::string url, int idleTimeout, double pollInterval);

    /// Whether the address is available: the first result after `start`, and then every change.
    core::Signal<bool> status;

    /// Probes afresh, also when it is running already.
    void start();
    void stop() { endOwned(); }

private:
    void probeWhenDue();
    void report(bool available);

    Request probe_;
    double pollInterval_;
    std::optional<double> dueAt_;
    std::optional<bool> available_;
};

} // namespace runtime::net
