#include "runtime/host/NetworkWatch.hpp"

#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace runtime::host {

// Where the socket is refused, no change is ever heard, and the reachability monitor's polling has to do.
NetworkWatch::NetworkWatch() : socket_(socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE)) {
    const sockaddr_nl address{.nl_family = AF_NETLINK, .nl_groups = RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR};
    if (socket_ >= 0 && bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket_);
        socket_ = -1;
    }
}

NetworkWatch::~NetworkWatch() {
    if (socket_ >= 0)
        close(socket_);
}

bool NetworkWatch::changed() const {
    bool heard = false;
    char firstByte = 0;
    while (socket_ >= 0 && recv(socket_, &firstByte, 1, 0) > 0)
        heard = true;
    return heard;
}

} // namespace runtime::host
