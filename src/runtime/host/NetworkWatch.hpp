#pragma once

namespace runtime::host {

/// Hears from the kernel when an interface or an address comes or goes.
class NetworkWatch {
public:
    NetworkWatch();
    NetworkWatch(const NetworkWatch&) = delete;
    NetworkWatch& operator=(const NetworkWatch&) = delete;
    ~NetworkWatch();

    /// Whether that has happened since the last call.
    bool changed() const;

private:
    int socket_;
};

} // namespace runtime::host
