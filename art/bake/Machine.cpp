/*
 * Finds the cores, the spare memory, and the program's build time and project through the standard
 * library and Linux's "/proc" and "/sys" files.
 */
#include "art/bake/Machine.hpp"

#include <algorithm>
#include <fstream>
#include <thread>

namespace art::bake::machine {

namespace fs = std::filesystem;

namespace {

constexpr const char* runningProgram = "/proc/self/exe";
constexpr long long kilobyte = 1024;
constexpr long long megabyte = 1024 * kilobyte;
constexpr long long assumedBytes = 2048 * megabyte;

long long availableBytes() {
    std::ifstream figures("/proc/meminfo");
    long long kilobytes = 0;
    for (std::string word; figures >> word;)
        if (word == "MemAvailable:" && figures >> kilobytes)
            return kilobytes * kilobyte;
    return assumedBytes;
}

} // namespace

int cores() {
    // `hardware_concurrency` gives 0 when it does not know.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int spareMegabytes() {
    long long bytes = availableBytes();
    // Without a limit the file holds the word "max", which does not parse as a number and is
    // passed over.
    if (long long containerLimit = 0; std::ifstream("/sys/fs/cgroup/memory.max") >> containerLimit)
        bytes = std::min(bytes, containerLimit);
    // Half is left to others: 8192 megabytes available give 4096.
    return static_cast<int>(bytes / megabyte / 2);
}

fs::file_time_type programBuilt() {
    return fs::last_write_time(runningProgram);
}

fs::path projectRoot() {
    // The loop stops at the root, which has no relative part.
    for (fs::path folder = fs::read_symlink(runningProgram).parent_path(); folder.has_relative_path();
         folder = folder.parent_path())
        if (fs::exists(folder / "art/bake"))
            return folder;
    return fs::current_path();
}

} // namespace art::bake::machine
