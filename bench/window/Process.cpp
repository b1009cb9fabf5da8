/*
 * Starts a program with its standard output on a pipe and reads that output line by line against a
 * deadline. The waiting methods all go through readLine(), which keeps what follows a line in
 * unread_ for the next call, so they consume one stream in order. Deadlines are milliseconds on
 * the monotonic clock.
 */
#include "bench/window/Process.hpp"

#include "bench/Timing.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>

namespace bench {
namespace {

constexpr double patienceSeconds = 30;

double inSeconds(double seconds) {
    return milliseconds(CLOCK_MONOTONIC) + 1000 * seconds;
}

} // namespace

Process::Process(std::vector<std::string> arguments, std::vector<std::string> variables) : name_(arguments.front()) {
    // The extra element stays null and ends the list for execvp.
    std::vector<char*> pointers(arguments.size() + 1);
    std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });

    int ends[2];
    // Both ends close on exec, so programs started later do not hold this pipe open. The copy that
    // dup2 makes lacks that flag and survives.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0)
        throw std::runtime_error("cannot start " + name_);
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        for (std::string& variable : variables)
            putenv(variable.data());
        execvp(pointers.front(), pointers.data());
        // Unlike exit, this neither runs the parent's exit handlers nor flushes its copied
        // buffers.
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end, reading would never meet the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    // Reading on until the output ends keeps the program from blocking on a full pipe while it
    // shuts down. One that outlasts the patience is killed, and waitpid then reaps it.
    kill(id_, SIGTERM);
    awaitEnd();
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    close(output_);
}

std::string Process::awaitLine(std::string_view text) {
    const double deadline = inSeconds(patienceSeconds);
    for (std::string line; readLine(line, deadline);)
        if (line.find(text) != std::string::npos)
            return line;
    throw std::runtime_error(fmt::format("{} never said \"{}\"", name_, text));
}

int Process::countLines(std::string_view text, double seconds) {
    const double deadline = inSeconds(seconds);
    int count = 0;
    for (std::string line; readLine(line, deadline);)
        count += line == text;
    // Stopping before the deadline means that the output ended, so the count would cover too short
    // a time.
    if (milliseconds(CLOCK_MONOTONIC) < deadline)
        throw std::runtime_error(name_ + " has ended");
    return count;
}

void Process::awaitEnd() {
    const double deadline = inSeconds(patienceSeconds);
    for (std::string line; readLine(line, deadline);) {
    }
}

double Process::processorMilliseconds() const {
    clockid_t clock{};
    clock_getcpuclockid(id_, &clock);
    return milliseconds(clock);
}

bool Process::readLine(std::string& line, double deadline) {
    while (unread_.find('\n') == std::string::npos) {
        pollfd output{output_, POLLIN};
        // Rounded up, since 0.4 ms cut to 0 would stop before the deadline, which countLines()
        // takes for the program's end.
        const int left = static_cast<int>(std::ceil(deadline - milliseconds(CLOCK_MONOTONIC)));
        char bytes[4096];
        const ssize_t count = left > 0 && poll(&output, 1, left) > 0 ? read(output_, bytes, sizeof bytes) : 0;
        if (count <= 0)
            return false;
        unread_.append(bytes, count);
    }
    line = unread_.substr(0, unread_.find('\n'));
    // The extra 1 removes the newline: "ab\ncd" gives "ab" and leaves "cd".
    unread_.erase(0, line.size() + 1);
    return true;
}

double peakMebibytes(int processId) {
    std::ifstream status(fmt::format("/proc/{}/status", processId));
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            return kibibytes / 1024;
    throw std::runtime_error("cannot read how much memory a process has used");
}

} // namespace bench
