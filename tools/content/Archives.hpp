#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace tools::content {

/// The art sets' archives in a folder. One that is missing, or older than the baker, is baked when it is asked for,
/// and kept. The baker uses every core, so the sets take turns, the latest request first.
class Archives {
public:
    enum class State { Ready, Baking, Failed };

    struct Status {
        State state = State::Baking;
        /// While baking, from 0 towards 1. It never stands still for long.
        double progress = 0;
    };

    Archives(std::filesystem::path folder, std::filesystem::path baker);

    std::filesystem::path file(const std::string& id) const { return folder_ / (id + ".zip"); }

    /// Waits that long for the archive. A failure is told once; the next request tries again.
    Status request(const std::string& id, std::chrono::milliseconds patience);

private:
    struct Job {
        std::chrono::steady_clock::time_point asked = std::chrono::steady_clock::now();
        double shareDone = 0;
        bool ended = false;

        double progress() const;
    };

    bool isCurrent(const std::string& id) const;
    void serve(const std::stop_token& stop);
    void bake(const std::string& id, Job& job, const std::stop_token& stop);

    std::filesystem::path folder_;
    std::filesystem::path baker_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<std::string, std::shared_ptr<Job>> jobs_;
    std::deque<std::string> waiting_;
    std::jthread worker_;
};

} // namespace tools::content
