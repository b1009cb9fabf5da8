/*
 * Forks a child that plays the game again and again and tells of its stores through a pipe, while
 * the parent listens and kills it. In the child the constructor never returns: `live` loops until
 * an error or a signal ends the process. The words come at loading, at the first screen, before a
 * write and after an event, so the listener knows which state the disk may hold. The parent closes
 * its own writing end, or `nextWord` would wait for ever on a dead child.
 */
#include "tools/killer/Victim.hpp"

#include "runtime/storage/Crypto.hpp"
#include "runtime/storage/Stores.hpp"
#include "tools/monkey/Health.hpp"
#include "tools/monkey/Monkey.hpp"

#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace tools::killer {
namespace {

using namespace runtime::storage;

constexpr int eventsPerRun = 500;

void say(int pipe, Word::Kind kind) {
    Json everything;
    for (const std::string& name : Stores::current().names())
        everything[name] = Store(name).dump();
    Word word{kind};
    md5(everything.dump()).copy(word.digest.data(), word.digest.size());
    // A word is 33 bytes, well below what a pipe takes in one piece, so it is never split.
    if (write(pipe, &word, sizeof word) != sizeof word)
        throw std::runtime_error("nobody listens");
}

/// For a while, or until the monkey happens to quit it.
void playGame(const runtime::host::Options& options, monkey::Dice& dice, int pipe) {
    drive::Driver game(options);
    say(pipe, Word::Kind::Loaded);
    const runtime::core::Owner listener;
    Stores::current().writing.connect({&listener, [pipe] { say(pipe, Word::Kind::Writing); }});
    monkey::requireStart(game);
    say(pipe, Word::Kind::Started);
    monkey::Monkey monkey(game, dice);
    for (int event = 0; event < eventsPerRun && !game.exited(); ++event) {
        monkey.act();
        monkey::requireHealth(game);
        say(pipe, Word::Kind::Resting);
    }
}

[[noreturn]] void live(const monkey::Edition& edition, const monkey::Site& site, std::uint64_t seed, int pipe) try {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const content::Server server(site.serverOptions());
    monkey::Dice dice(seed);
    while (true)
        playGame(edition.optionsWith(server), dice, pipe);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    // Skips the exit handlers and the unflushed output that the fork copied from the parent.
    _exit(EXIT_FAILURE);
}

} // namespace

Victim::Victim(const monkey::Edition& edition, const monkey::Site& site, std::uint64_t seed) {
    int ends[2];
    if (pipe(ends) != 0 || (process_ = fork()) < 0)
        throw std::system_error(errno, std::generic_category());
    if (process_ == 0)
        live(edition, site, seed, ends[1]);
    close(ends[1]);
    pipe_ = ends[0];
}

Victim::~Victim() {
    kill();
    close(pipe_);
}

std::optional<Word> Victim::nextWord() const {
    Word word{};
    return read(pipe_, &word, sizeof word) == sizeof word ? std::optional(word) : std::nullopt;
}

bool Victim::kill() {
    if (process_ == 0)
        return false;
    int status = 0;
    ::kill(process_, SIGKILL);
    // The id is zeroed here so that a second call, such as the destructor's, returns early and
    // does not signal a process that is gone.
    waitpid(std::exchange(process_, 0), &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace tools::killer
