#pragma once

#include "runtime/net/Network.hpp"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace runtime::net {

/// One request, running on a thread of its own from construction. Destruction abandons it at once.
class Transfer {
public:
    Transfer(Request request, std::string caFile);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    std::size_t received() const { return received_; }
    std::size_t total() const { return total_; }
    bool finished() const { return finished_; }
    /// Only once it has finished.
    Response takeResponse() { return std::move(response_); }

private:
    void configure();
    void run();
    std::size_t receive(std::string_view bytes);

    Request request_;
    std::string caFile_;
    Response response_;
    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    std::atomic<std::size_t> received_ = 0;
    std::atomic<std::size_t> total_ = 0;
    std::atomic<bool> abandoned_ = false;
    std::atomic<bool> finished_ = false;
    std::thread thread_;
};

} // namespace runtime::net
