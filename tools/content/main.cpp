/*
 * Turns the command line into options and serves in one of two ways: in the foreground until a
 * signal ends the process, or in a forked child until a given process has ended. In the second
 * case the parent stays only until the child reports that it listens, so its exit code tells a
 * script whether the server is up. Errors travel as exceptions to `main`, which prints them and
 * returns a failure.
 */
#include "runtime/core/Console.hpp"
#include "tools/content/Server.hpp"

#include <fmt/core.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <vector>

namespace {

using namespace tools::content;

/// For a system that cannot watch a process.
constexpr int lookAgainMilliseconds = 200;

constexpr const char* usage = R"(usage: content-server [--port N] [--home DIR] [--pictures DIR] [--until-exit PID]

Serves the downloadable art sets, the partner's pictures and the connectivity probe at https://localhost:47615.

  --port N          another port
  --home DIR        where certificate.pem, its key and the baked archives are kept (default: build/content)
  --pictures DIR    holds avatars/ and charms/ (default: build/app/served)
  --until-exit PID  returns as soon as it listens, and serves in the background until that process has ended)";

// A `companion` of 0 means the foreground.
struct CommandLine {
    Options options;
    pid_t companion = 0;
};

CommandLine parse(const std::vector<std::string>& words) {
    // The defaults hang on the folder of the executable, so they do not depend on the working
    // directory.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    CommandLine line{{.home = build / "content", .pictures = build / "app/served", .baker = build / "bake"}};
    // Words are taken in pairs. A last option without a value gets an empty one, which `atoi`
    // turns into 0, so no branch accepts it and it ends in the exception, as "--port 70000" does.
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string value = i + 1 < words.size() ? words[i + 1] : "";
        const int number = std::atoi(value.c_str());
        if (words[i] == "--port" && number > 0 && number <= 0xFFFF)
            line.options.port = number;
        else if (words[i] == "--until-exit" && number > 0)
            line.companion = number;
        else if (words[i] == "--home" && !value.empty())
            line.options.home = std::filesystem::absolute(value);
        else if (words[i] == "--pictures" && !value.empty())
            line.options.pictures = value;
        else
            throw std::runtime_error(fmt::format("cannot use \"{}\"\n{}", words[i], usage));
    }
    return line;
}

/// Goes on in a child process, and gives it a pipe. The parent ends well when a byte comes through that, and badly
/// when the child ends first.
int forkToBackground() {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw std::runtime_error("cannot go into the background");
    if (child == 0)
        return ends[1];
    // With the parent's own writing end closed, `read` returns 0 when the child dies and does not
    // block for ever.
    close(ends[1]);
    char ready = 0;
    // `_exit` leaves out destructors and the flushing of buffers, of which the child has copies.
    _exit(read(ends[0], &ready, 1) == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
}

void serveBeside(pid_t companion, const Options& options) {
    // Readable once the process has ended, even while nobody has collected it.
    pollfd ended{.fd = static_cast<int>(syscall(SYS_pidfd_open, companion, 0)), .events = POLLIN};
    // The fork comes before the server is built, because a child process gets only the thread that
    // called `fork`, and the listener would be missing.
    const int parent = forkToBackground();
    const Server server(options);
    // The server listens once its constructor has returned, so the byte is true. If the
    // constructor throws, no byte is sent and the parent fails. Should `pidfd_open` have failed,
    // its descriptor is negative; `poll` ignores that and just sleeps its 200 ms, and `kill` with
    // signal 0 finds out whether the process is there.
    if (write(parent, "!", 1) == 1)
        while (kill(companion, 0) == 0 && poll(&ended, 1, lookAgainMilliseconds) <= 0) {
        }
}

void serveUntilKilled(const Options& options) {
    const Server server(options);
    runtime::core::writeLine(
        stdout, fmt::format("Serving https://localhost:{}; trust {}", server.port(), server.certificate().string()));
    // No handler is installed here for the signals that end a process, so one of those ends it
    // during this call.
    pause();
}

} // namespace

int main(int argc, char** argv) try {
    const auto [options, companion] = parse({argv + 1, argv + argc});
    companion != 0 ? serveBeside(companion, options) : serveUntilKilled(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    runtime::core::writeLine(stderr, std::string("content-server: ") + error.what());
    return EXIT_FAILURE;
}
