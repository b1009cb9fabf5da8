#pragma once

#include "tools/monkey/Dice.hpp"
#include "tools/monkey/Edition.hpp"

#include <deque>
#include <map>

namespace drive {
class Driver;
}

namespace tools::monkey {

class Monkey;

enum class Disk { Sound, Full, ReadOnly };

/// What all rounds have come to so far.
struct Tally {
    std::uint64_t events = 0;
    int starts = 0;
    int waysHome = 0;
    int framesDrawn = 0;
    /// Nodes that were alive but not on the stage, on the way out of the main menu.
    int mostStrayNodes = 0;
    /// In how many runs of the game each screen and overlay came up.
    std::map<std::string, int> reached;
};

/// The life of one edition, from an empty home through several runs of the game.
class Round {
public:
    Round(std::uint64_t seed, const content::Server& server, Disk disk, Tally& tally);

    /// Throws `std::runtime_error` at the first thing that is wrong.
    void play(std::uint64_t events);

    const std::string& name() const { return edition_.name(); }
    /// The latest events among the latest lines of the game's log.
    const std::deque<std::string>& history() const { return history_; }

    /// Where a failure leaves a picture of the screen; empty for nowhere.
    std::filesystem::path failureShot;

private:
    void runOn(Disk disk, std::uint64_t events);
    void run(std::uint64_t events);
    void keepBusy(drive::Driver& game, Monkey& monkey, std::uint64_t events);
    void giveHeadStart();
    void visitUnlinkedPage(drive::Driver& game);
    void goHome(drive::Driver& game, Monkey& monkey);
    void check(drive::Driver& game);
    void takeFailureShot(drive::Driver& game);
    void remember(std::string line);

    Edition edition_;
    runtime::host::Options options_;
    Dice dice_;
    Disk disk_;
    Tally& tally_;
    std::deque<std::string> history_;
    bool loggedFailedWrite_ = false;
    bool toldOfFailedWrite_ = false;
    /// Until the busy cover is taken away; 0 while it is not shown.
    std::uint64_t busyEventsLeft_ = 0;
};

} // namespace tools::monkey
