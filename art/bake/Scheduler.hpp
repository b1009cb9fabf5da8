#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace art::bake {

struct Task {
    std::function<void()> run;
    int memoryMegabytes = 0;
    /// The indices of earlier tasks that must finish first.
    std::vector<std::size_t> after;
};

/// Runs the tasks on up to `jobs` threads and within the memory; one that needs more than all of it runs alone. After
/// a task has thrown no other is started, and its exception is thrown from here.
void runTasks(const std::vector<Task>& tasks, int jobs, int memoryMegabytes);

} // namespace art::bake
