#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/core/Service.hpp"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace runtime::core {

/// Threads that read and decode, so that no frame waits for them.
class Workers : public Service<Workers> {
public:
    Workers();
    ~Workers();

    /// Runs `work` on a worker, and afterwards `done` on the frame thread with the message of the exception that
    /// `work` threw, or an empty text. `work` shares plain data with `done` and touches no `Object` or service.
    void run(std::function<void()> work, Callback<const std::string&> done);
    /// Runs `work` on the next worker that is free, before the jobs that wait, with nothing to call back.
    void runFirst(std::function<void()> work);

    /// Buffers from this size on are handed back to the system when freed, which costs milliseconds. Freeing smaller
    /// ones on a worker made more frames slow, not fewer.
    static constexpr std::size_t freedAside = std::size_t{1} << 20;

    /// Destroys the value on a worker where there are workers, and here otherwise, as for a buffer of `freedAside`
    /// bytes or more.
    template <class T>
    static void discard(T&& value) {
        auto held = std::make_shared<std::remove_reference_t<T>>(std::forward<T>(value));
        if (exists())
            current().runFirst([held = std::move(held)]() mutable { held.reset(); });
    }

    /// Calls back for the jobs that have finished, in the order in which they were given.
    void deliver();
    /// Blocks until every job has finished.
    void wait();

private:
    struct Job;

    void add(std::function<void()> work, Callback<const std::string&> done, bool first);
    void serve();
    std::shared_ptr<Job> takeFinished();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Job>> waiting_;
    std::deque<std::shared_ptr<Job>> undelivered_;
    int unfinished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace runtime::core
