#include "runtime/core/Workers.hpp"

#include <gtest/gtest.h>

#include <atomic>

namespace runtime::core {
namespace {

/// Tells where it was destroyed.
struct Witness {
    explicit Witness(std::atomic<std::thread::id>& where) : where(&where) {}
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
    EXPECT_EQ(where.load(), std::this_thread::get_id());

    where = std::thread::id();
    Workers workers;
    Workers::discard(Witness(where));
    workers.wait();
    EXPECT_NE(where.load(), std::thread::id());
    EXPECT_NE(where.load(), std::this_thread::get_id());
    workers.deliver();
}

} // namespace
} // namespace runtime::core
