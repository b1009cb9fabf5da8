/*
 * Starts tasks on worker threads as soon as their predecessors are done and the memory allows. The
 * workers share one Scheduler and loop over it: take picks and books a task under the mutex, the
 * task itself runs unlocked, and finish gives its memory back and wakes the waiters. After a
 * failure take hands out nothing more, so the workers end and runTasks rethrows.
 */
#include "art/bake/Scheduler.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace art::bake {

namespace {

class Scheduler {
public:
    Scheduler(const std::vector<Task>& tasks, int memoryMegabytes)
        : tasks_(tasks), states_(tasks.size(), State::waiting), freeMemory_(memoryMegabytes) {}

    void work() {
        // The loop tests the optional and not the index, so task 0 counts too.
        while (const auto index = take()) {
            try {
                tasks_[*index].run();
                finish(*index, nullptr);
            } catch (...) {
                finish(*index, std::current_exception());
            }
        }
    }

    std::exception_ptr failure() const { return failure_; }

private:
    enum class State { waiting, running, done };

    bool any(State state) const { return std::ranges::find(states_, state) != states_.end(); }

    bool canStart(std::size_t index) const {
        const Task& task = tasks_[index];
        // With nothing running, a task may start whatever it needs. One of 600 with 500 free takes
        // freeMemory_ to -100, which holds the others back until finish adds the 600 again.
        return states_[index] == State::waiting && (task.memoryMegabytes <= freeMemory_ || !any(State::running)) &&
               std::ranges::all_of(task.after, [&](std::size_t other) { return states_[other] == State::done; });
    }

    /// Waits until a task can start. Gives nothing when there is no more to do.
    std::optional<std::size_t> take() {
        std::unique_lock lock(mutex_);
        while (!failure_ && any(State::waiting)) {
            for (std::size_t index = 0; index < tasks_.size(); ++index) {
                if (canStart(index)) {
                    states_[index] = State::running;
                    freeMemory_ -= tasks_[index].memoryMegabytes;
                    return index;
                }
            }
            finished_.wait(lock);
        }
        return std::nullopt;
    }

    void finish(std::size_t index, const std::exception_ptr& failure) {
        const std::lock_guard lock(mutex_);
        states_[index] = State::done;
        freeMemory_ += tasks_[index].memoryMegabytes;
        // The first failure is kept; a later success passes null and must not clear it.
        if (!failure_)
            failure_ = failure;
        // One finished task may release several others, or end the wait for good, so all waiters
        // are woken.
        finished_.notify_all();
    }

    const std::vector<Task>& tasks_;
    std::vector<State> states_;
    int freeMemory_;
    std::exception_ptr failure_;
    std::mutex mutex_;
    std::condition_variable finished_;
};

} // namespace

void runTasks(const std::vector<Task>& tasks, int jobs, int memoryMegabytes) {
    Scheduler scheduler(tasks, memoryMegabytes);
    std::vector<std::jthread> workers(std::min<std::size_t>(std::max(jobs, 1), tasks.size()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] { scheduler.work(); });
    // Clearing joins the threads, so the failure can then be read without the lock.
    workers.clear();
    if (scheduler.failure())
        std::rethrow_exception(scheduler.failure());
}

} // namespace art::bake
