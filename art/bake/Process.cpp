/*
 * Runs a child program and collects its output through a pipe. `runProgram` starts it with
 * `spawn`, reads until the pipe has no writer left, and then waits for its exit status.
 */
#include "art/bake/Process.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace art::bake {

namespace {

/// Starts the program with nothing to read and both of its outputs joined to `output`. Returns an error number.
int spawn(pid_t& child, std::vector<std::string>& arguments, int output) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    // The argument list must end in a null pointer. The others point into `arguments`, which must
    // not change before the start.
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string readToEnd(int descriptor) {
    std::string text;
    char block[4096];
    for (;;) {
        const ssize_t count = read(descriptor, block, sizeof block);
        if (count > 0)
            text.append(block, count);
        else if (count == 0 || errno != EINTR)
            return text;
    }
}

bool endsWell(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    // A program killed by a signal has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string runProgram(std::vector<std::string> arguments) {
    int ends[2];
    // Close-on-exec keeps programs started by other threads from holding the write end open, which
    // would keep `readToEnd` waiting.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot run " + arguments.front());

    pid_t child = 0;
    const int error = spawn(child, arguments, ends[1]);
    // Our own write end must be closed first, or the reading would never end.
    close(ends[1]);
    // Reading comes before waiting, because a child blocked on a full pipe would never exit.
    std::string printed = readToEnd(ends[0]);
    close(ends[0]);

    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run " + arguments.front());
    if (!endsWell(child))
        throw std::runtime_error(fmt::format("{} failed:\n{}", arguments.front(), printed));
    return printed;
}

} // namespace art::bake
