/*
 * Checks that the stores survive a kill during a write. `main` takes one home after another, each
 * with its own seed, and `killInOneHome` sends a line of victims through it. One `Witness`
 * outlives them all and carries the last digests of a killed victim over to the next, whose first
 * word is judged against them. A failure is thrown and ends the whole run.
 */
#include "tools/killer/Victim.hpp"
#include "tools/monkey/Arguments.hpp"
#include "tools/monkey/Dice.hpp"

#include <fmt/core.h>

#include <thread>

namespace {

using namespace tools;
using killer::Victim;
using killer::Word;

constexpr const char* usage = R"(usage: killer [--seed N] [--kills N]

Lets the monkey play, and kills the game at a random moment of a write (default: seed 1, 1000 kills). The next start must
reach its first screen, and find the stores as the last completed write left them, or with all of the write that was cut.
)";

constexpr int killsPerHome = 10;
constexpr int mostWritesPerLife = 8;

struct Tally {
    std::uint64_t kills = 0;
    /// How the last write had fared when the kill came.
    int undone = 0;
    int whole = 0;
};

/// Follows one home through the lives of its victims.
class Witness {
public:
    explicit Witness(Tally& tally) : tally_(tally) {}

    void hear(const Word& word) {
        // Must come before the two digests below change, as they still describe the victim that
        // was killed. The first load in a home has nothing to be compared with.
        if (word.kind == Word::Kind::Loaded && latest_)
            judge(word.digest);
        // If the latest is A and a write of B begins, A is kept here and B becomes the latest, so
        // the next load may find either. A resting word empties this again, and then only B will
        // do.
        beforeWrite_ = word.kind == Word::Kind::Writing ? latest_ : std::nullopt;
        latest_ = word.digest;
    }

    void hearUntil(const Victim& victim, Word::Kind awaited) {
        while (const auto word = victim.nextWord()) {
            hear(*word);
            if (word->kind == awaited)
                return;
        }
        throw std::runtime_error("the game ended by itself");
    }

    void kill(Victim& victim) {
        if (!victim.kill())
            throw std::runtime_error("the game ended by itself");
        ++tally_.kills;
        // The victim may have said more between the awaited word and its death. A resting word
        // among these means that the write had returned and may no longer be undone.
        while (const auto word = victim.nextWord())
            hear(*word);
    }

private:
    void judge(const Word::Digest& found) {
        if (found != latest_ && found != beforeWrite_)
            throw std::runtime_error("the stores are not as a completed write left them");
        // A write that changed nothing leaves both digests equal and counts as whole.
        if (beforeWrite_)
            ++(found == latest_ ? tally_.whole : tally_.undone);
    }

    Tally& tally_;
    std::optional<Word::Digest> latest_;
    /// Set while the latest may not have reached the disk.
    std::optional<Word::Digest> beforeWrite_;
};

/// From 10 microseconds to 10 milliseconds, evenly in the exponent, since disks differ so much.
void waitAMoment(monkey::Dice& dice) {
    // Each tenfold step gets a third of the waits. Drawn evenly in seconds, nine in ten would be
    // longer than a millisecond.
    std::this_thread::sleep_for(std::chrono::duration<double>(std::pow(10, dice.between(-5, -2))));
}

void killInOneHome(std::uint64_t seed, std::uint64_t kills, const monkey::Site& site, Tally& tally) {
    const monkey::Edition edition(seed);
    monkey::Dice dice(seed);
    Witness witness(tally);
    // One life more than there are kills: with 10 kills, the eleventh victim loads what the tenth
    // left and shows its first screen. Its destructor then ends it, uncounted.
    for (std::uint64_t life = 0; life <= kills; ++life) {
        Victim victim(edition, site, dice.below(UINT32_MAX));
        // The first dies while it makes the file, and the last has only to start.
        if (life > 0)
            witness.hearUntil(victim, Word::Kind::Started);
        if (life == kills)
            break;
        for (std::size_t writes = 1 + dice.below(life == 0 ? 2 : mostWritesPerLife); writes > 0; --writes)
            witness.hearUntil(victim, Word::Kind::Writing);
        waitAMoment(dice);
        witness.kill(victim);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(edition.home()))
        if (entry.path().extension().string().starts_with(".damaged"))
            throw std::runtime_error(entry.path().filename().string() + " was found damaged");
}

} // namespace

int main(int argc, char** argv) try {
    const monkey::Arguments arguments(argc, argv, {{"--seed", "1"}, {"--kills", "1000"}});
    const std::uint64_t kills = arguments.number("--kills");
    const monkey::Site site;
    Tally tally;
    // The default 1000 kills take 100 homes, with seeds 1 to 100. For 25 kills the homes get 10,
    // 10 and 5.
    for (std::uint64_t seed = arguments.number("--seed"); tally.kills < kills; ++seed) {
        fmt::print("seed {}\n", seed);
        std::fflush(stdout);
        killInOneHome(seed, std::min<std::uint64_t>(killsPerHome, kills - tally.kills), site, tally);
    }
    fmt::print("{} kills. Of the writes that were not known to have returned, {} left no trace and {} were whole.\n",
               tally.kills, tally.undone, tally.whole);
    return EXIT_SUCCESS;
} catch (const std::invalid_argument&) {
    std::fputs(usage, stderr);
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print("FAILED: {}\n", error.what());
    return EXIT_FAILURE;
}
