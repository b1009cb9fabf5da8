/*
 * Runs one HTTP request through curl on a worker thread. The constructor sets the handles up
 * completely before it starts the thread; from then on `run` drives the transfer, and curl hands
 * over the body through `receive`. Meanwhile the owner reads only the atomic members. `finished_`
 * is stored last, so whoever sees it set may take the response.
 */
#include "runtime/net/Transfer.hpp"

#include <algorithm>

namespace runtime::net {
namespace {

constexpr long mostRedirects = 5;

CURLM* newMulti() {
    // The static runs curl's global set-up once, even with several threads here. `multi_` is
    // declared before `easy_`, so this also comes before `curl_easy_init`.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

bool isLoopback(const std::string& url) {
    return url.find("://localhost:") != std::string::npos || url.find("://127.0.0.1:") != std::string::npos;
}

} // namespace

Transfer::Transfer(Request request, std::string caFile)
    : request_(std::move(request)), caFile_(std::move(caFile)), multi_(newMulti()), easy_(curl_easy_init()) {
    configure();
    curl_multi_add_handle(multi_, easy_);
    thread_ = std::thread(&Transfer::run, this);
}

Transfer::~Transfer() {
    // The flag is set before the wake-up, so that the thread finds it on leaving its poll. The
    // handles are freed only after the join, as curl allows them one thread at a time, and the
    // header list after the handle that refers to it.
    abandoned_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
}

void Transfer::configure() {
    const char* protocols = request_.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOBODY, request_.headOnly ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request_.idleTimeout));
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request_.idleTimeout));
    // Less than 1 byte a second for `idleTimeout` seconds ends the transfer.
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    for (const std::string& line : request_.headers)
        headers_ = curl_slist_append(headers_, line.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    if (!caFile_.empty())
        curl_easy_setopt(easy_, CURLOPT_CAINFO, caFile_.c_str()); // the system's folder of authorities still counts
    if (isLoopback(request_.url))
        curl_easy_setopt(easy_, CURLOPT_PROXY, "");

    const curl_write_callback write = [](char* bytes, std::size_t, std::size_t size, void* self) {
        return static_cast<Transfer*>(self)->receive({bytes, size});
    };
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
}

std::size_t Transfer::receive(std::string_view bytes) {
    curl_off_t announced = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    total_ = static_cast<std::size_t>(std::max<curl_off_t>(announced, 0));
    // Takes the larger of the announced and the actual size, so a reply announced as 10,000,000
    // bytes fails at its first block under the default limit of 8,388,608. An unknown length
    // arrives as -1 and counts as 0.
    if (std::max(total(), response_.body.size() + bytes.size()) > request_.maxBytes) {
        response_.error = "the reply is too large";
        return CURL_WRITEFUNC_ERROR;
    }
    if (response_.body.empty())
        response_.body.reserve(total_);
    response_.body += bytes;
    received_ = response_.body.size();
    return bytes.size();
}

void Transfer::run() {
    int running = 1;
    while (!abandoned_ && curl_multi_perform(multi_, &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);

    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi_, &queued);
    // There is no message when the loop was left early, which counts as aborted.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // An error that `receive` has set is kept, as it says more than curl's own for a refused
    // write.
    if (response_.ok() && result != CURLE_OK)
        response_.error = curl_easy_strerror(result);
    else if (response_.ok() && status / 100 != 2)
        response_.error = "HTTP status " + std::to_string(status);
    if (!response_.ok())
        response_.body.clear();
    finished_ = true;
}

} // namespace runtime::net
