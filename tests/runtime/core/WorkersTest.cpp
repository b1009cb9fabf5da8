/*
 * Checks which thread destroys a discarded value and in which order waiting jobs start. Both tests
 * call wait before they look at results, since the jobs run on other threads.
 */
#include "runtime/core/Workers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>

namespace runtime::core {
namespace {

/// Tells where it was destroyed.
struct Witness {
    explicit Witness(std::atomic<std::thread::id>& where) : where(&where) {}
    // Moving hands the address over, so that of all the objects a value passes through only the
    // last one reports.
    Witness(Witness&& other) noexcept : where(std::exchange(other.where, nullptr)) {}
    ~Witness() {
        if (where)
            *where = std::this_thread::get_id();
    }

    std::atomic<std::thread::id>* where;
};

TEST(Workers, ADiscardedValueIsDestroyedOnAWorkerOrAtOnceWithoutOne) {
    std::atomic<std::thread::id> where;
    Workers::discard(Witness(where));
    // No Workers object exists yet, so the value is destroyed on this thread before discard
    // returns.
    EXPECT_EQ(where.load(), std::this_thread::get_id());

    where = std::thread::id();
    Workers workers;
    Workers::discard(Witness(where));
    workers.wait();
    // The first check tells that it was destroyed at all, the second that it was not on this
    // thread.
    EXPECT_NE(where.load(), std::thread::id());
    EXPECT_NE(where.load(), std::this_thread::get_id());
    workers.deliver();
}

TEST(Workers, AJobToRunFirstGoesBeforeThoseThatWait) {
    Workers workers;
    std::promise<void> release;
    // A shared future lets every blocker wait for the one promise.
    const std::shared_future<void> released = release.get_future().share();
    // More than there are workers, so that some wait.
    for (int blocker = 0; blocker < 8; ++blocker)
        workers.run([released] { released.wait(); }, {});
    std::mutex guard;
    std::vector<char> order;
    const auto note = [&](char job) {
        const std::lock_guard lock(guard);
        order.push_back(job);
    };
    // The blockers hold every worker, so a and b are both queued before either can start.
    workers.run([&] { note('a'); }, {});
    workers.runFirst([&] { note('b'); });
    release.set_value();
    workers.wait();
    EXPECT_EQ(order, (std::vector{'b', 'a'}));
    workers.deliver();
}

} // namespace
} // namespace runtime::core
