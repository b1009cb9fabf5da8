/*
 * Bakes archives on demand on one worker thread while callers wait for them. A request queues a
 * job or joins the one under way, then sleeps until it ends or patience runs out. One mutex guards
 * the jobs, the queue and the progress, and is released while the baker runs.
 */
#include "tools/content/Archives.hpp"

#include "runtime/core/Console.hpp"
#include "tools/content/Child.hpp"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>

namespace tools::content {
namespace {

/// The baker reports only when a recipe is done. In between, the progress creeps on at a pace that suits a bake of
/// about this length.
constexpr double usualSeconds = 90;

} // namespace

// Starts from the share reported and closes in on 1 without jumping back: with half done, 90
// seconds after the request it gives about 0.82.
double Archives::Job::progress() const {
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
    return 1 - (1 - shareDone) * std::exp(-waited.count() / usualSeconds);
}

// The worker uses the mutex and the queue at once, so they must be declared before it.
Archives::Archives(std::filesystem::path folder, std::filesystem::path baker)
    : folder_(std::move(folder)), baker_(std::move(baker)),
      worker_([this](const std::stop_token& stop) { serve(stop); }) {}

Archives::Status Archives::request(const std::string& id, std::chrono::milliseconds patience) {
    std::error_code ignored;
    std::unique_lock lock(mutex_);
    if (!jobs_.contains(id)) {
        if (isCurrent(id))
            return {State::Ready};
        jobs_[id] = std::make_shared<Job>();
        // The newest request goes to the front and is baked next.
        waiting_.push_front(id);
        changed_.notify_all();
    }
    const std::shared_ptr<Job> job = jobs_[id];
    if (!changed_.wait_for(lock, patience, [&] { return job->ended; }))
        return {State::Baking, job->progress()};
    // Matched by job, not by id, since another waiter may have removed this one and a new job may
    // stand under the same id.
    std::erase_if(jobs_, [&](const auto& entry) { return entry.second == job; });
    return {std::filesystem::exists(file(id), ignored) ? State::Ready : State::Failed};
}

bool Archives::isCurrent(const std::string& id) const {
    std::error_code unknown;
    const auto archived = std::filesystem::last_write_time(file(id), unknown);
    if (unknown)
        return false;
    // A baker built since holds other art, perhaps, and its cache answers at once if it does not.
    const auto built = std::filesystem::last_write_time(baker_, unknown);
    // Without a baker to compare with, an archive that exists counts as current.
    return unknown || archived >= built;
}

void Archives::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        const std::string id = waiting_.front();
        // Each queued id has its job, because a job is removed only after it has ended.
        const std::shared_ptr<Job> job = jobs_.at(id);
        waiting_.pop_front();
        // Held during the bake, the lock would block every request, and the progress lines below
        // take it themselves.
        lock.unlock();
        bake(id, *job, stop);
        lock.lock();
        job->ended = true;
        changed_.notify_all();
    }
}

void Archives::bake(const std::string& id, Job& job, const std::stop_token& stop) {
    std::string lastLine;
    const auto onLine = [&](const std::string& line) {
        lastLine = line;
        const std::lock_guard lock(mutex_);
        // "[3/12]" gives 0.25. Other lines leave the share alone, and a total of 0 is never
        // divided by.
        if (int done = 0, total = 0; std::sscanf(line.c_str(), "[%d/%d]", &done, &total) == 2 && total > 0)
            job.shareDone = static_cast<double>(done) / total;
    };
    // A bake cut short by the stop is no failure to report.
    if (!runChild({baker_, "--archive", id, "--out", folder_}, onLine, stop) && !stop.stop_requested())
        runtime::core::writeLine(
            stderr, fmt::format("content-server: {} could not bake {}. {}", baker_.string(), id, lastLine));
}

} // namespace tools::content
