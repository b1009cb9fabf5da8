#include "runtime/core/Workers.hpp"

#include "runtime/core/Errors.hpp"

#include <algorithm>

namespace runtime::core {

struct Workers::Job {
    std::function<void()> work;
    Callback<const std::string&> done;
    std::string error;
    bool finished = false;
};

Workers::Workers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 4U);
    while (threads_.size() < count)
        threads_.emplace_back(&Workers::serve, this);
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

void Workers::run(std::function<void()> work, Callback<const std::string&> done) {
    add(std::move(work), std::move(done), false);
}

// What is freed aside would otherwise wait behind the decoding of the next pictures, which the memory would have to
// hold as well.
void Workers::runFirst(std::function<void()> work) {
    add(std::move(work), {}, true);
}

void Workers::add(std::function<void()> work, Callback<const std::string&> done, bool first) {
    const auto job = std::make_shared<Job>(Job{std::move(work), std::move(done)});
    {
        const std::lock_guard lock(mutex_);
        first ? waiting_.push_front(job) : waiting_.push_back(job);
        undelivered_.push_back(job);
        ++unfinished_;
    }
    changed_.notify_all();
}

void Workers::deliver() {
    // A job that a callback gives waits for the next call, however soon it finishes.
    for (std::size_t left = undelivered_.size(); left > 0; --left) {
        const auto job = takeFinished();
        if (!job)
            return;
        guarded([&] { job->done(job->error); });
    }
}

void Workers::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return unfinished_ == 0; });
}

std::shared_ptr<Workers::Job> Workers::takeFinished() {
    const std::lock_guard lock(mutex_);
    if (!undelivered_.front()->finished)
        return nullptr;
    auto job = std::move(undelivered_.front());
    undelivered_.pop_front();
    return job;
}

void Workers::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            return;
        Job& job = *waiting_.front(); // `undelivered_` keeps it, so that it is destroyed on the frame thread
        waiting_.pop_front();

        lock.unlock();
        try {
            job.work();
        } catch (const std::exception& error) {
            job.error = error.what();
        }
        lock.lock();

        job.finished = true;
        --unfinished_;
        changed_.notify_all();
    }
}

} // namespace runtime::core
