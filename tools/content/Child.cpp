/*
 * Starts a program with fork and exec, joins both its output streams in one pipe, and reads that
 * to its end on the calling thread before it collects the exit status. A stop request kills the
 * child's process group. That closes the group's ends of the pipe, so the reading loop finishes
 * too.
 */
#include "tools/content/Child.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

namespace tools::content {
namespace {

/// The child leads a process group, so that the programs that it starts can be killed with it.
pid_t spawn(std::vector<std::string>& arguments, int output) {
    // Built before the fork, so that the child need not allocate memory while another thread's
    // lock on the heap may have been copied into it.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        closefrom(STDERR_FILENO + 1); // or it would hold the server's port
        execv(pointers.front(), pointers.data());
        _exit(EXIT_FAILURE);
    }
    // Parent and child both set the group, since either may run first.
    if (child > 0)
        setpgid(child, child);
    return child;
}

void readLines(int descriptor, const std::function<void(const std::string&)>& onLine) {
    std::string line;
    for (char letter = 0; TEMP_FAILURE_RETRY(read(descriptor, &letter, 1)) == 1;) {
        if (letter == '\n')
            onLine(std::exchange(line, {}));
        else
            line += letter;
    }
}

} // namespace

bool runChild(std::vector<std::string> arguments, const std::function<void(const std::string&)>& onLine,
              const std::stop_token& stop) {
    int ends[2];
    if (stop.stop_requested() || pipe2(ends, O_CLOEXEC) != 0)
        return false;
    const pid_t child = spawn(arguments, ends[1]);
    // Without this the parent would itself hold a writing end, and the reading would never meet
    // the end of the pipe.
    close(ends[1]);
    if (child > 0) {
        const std::stop_callback killer(stop, [child] { kill(-child, SIGKILL); });
        readLines(ends[0], onLine);
    }
    close(ends[0]);

    int status = 0;
    return child > 0 && TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

} // namespace tools::content
