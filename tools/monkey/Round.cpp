#include "tools/monkey/Round.hpp"

#include "game/Root.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "runtime/display/Stage.hpp"
#include "tests/support/BadDisk.hpp"
#include "tools/monkey/Health.hpp"
#include "tools/monkey/Monkey.hpp"
#include "tools/monkey/Targets.hpp"
#include "tools/monkey/WayHome.hpp"

#include <fmt/core.h>

#include <utility>

namespace tools::monkey {
namespace {

constexpr std::size_t linesRemembered = 500;
/// On average, so many events pass between two of these.
constexpr int eventsPerRun = 1200;
constexpr int eventsPerWayHome = 400;
constexpr int eventsPerDrawing = 250;
constexpr int eventsUnderBusyCover = 30;
constexpr int eventsOnPreview = 30;

int nodesIn(const runtime::display::Node& node) {
    int count = 1;
    if (const auto* sprite = dynamic_cast<const runtime::display::Sprite*>(&node))
        for (const runtime::display::Node* child : sprite->children())
            count += nodesIn(*child);
    return count;
}

} // namespace

Round::Round(std::uint64_t seed, const content::Server& server, Disk disk, Tally& tally)
    : edition_(seed), options_(edition_.optionsWith(server)), dice_(seed), disk_(disk), tally_(tally) {
    options_.seed = seed;
}

void Round::play(std::uint64_t events) {
    const std::uint64_t end = tally_.events + events;
    // A bad disk meets an empty home with every other seed, and a used one with the rest.
    if (disk_ != Disk::Sound && *options_.seed % 2 == 0)
        run(events / 3);
    while (tally_.events < end)
        runOn(disk_, std::min<std::uint64_t>(1 + dice_.below(2 * eventsPerRun), end - tally_.events));
    if (disk_ != Disk::Sound && !loggedFailedWrite_)
        throw std::runtime_error("the log does not say that nothing could be stored");
    if (disk_ != Disk::Sound && !toldOfFailedWrite_)
        throw std::runtime_error("the player was never told that the game cannot save");
}

void Round::runOn(Disk disk, std::uint64_t events) {
    std::optional<support::FullDisk> full;
    std::optional<support::ReadOnlyFolder> readOnly;
    if (disk == Disk::Full)
        full.emplace();
    if (disk == Disk::ReadOnly)
        readOnly.emplace(edition_.home());
    run(events);
}

void Round::run(std::uint64_t events) {
    remember("> start");
    ++tally_.starts;
    options_.seed = *options_.seed + 2;
    {
        drive::Driver game(options_);
        Monkey monkey(game, dice_);
        try {
            keepBusy(game, monkey, events);
        } catch (const std::runtime_error&) {
            for (std::string& line : game.takeLog())
                remember(std::move(line));
            for (const Target& target : targetsAmong(game.tree()))
                remember("> within reach: " + target.description);
            if (!failureShot.empty())
                takeFailureShot(game);
            throw;
        }
        for (const std::string& name : monkey.seen())
            ++tally_.reached[name];
    }
    requireNothingLeft();
}

void Round::keepBusy(drive::Driver& game, Monkey& monkey, std::uint64_t events) {
    busyEventsLeft_ = 0;
    game.setOnline(!dice_.oneIn(8));
    if (dice_.oneIn(4)) {
        game.launch(); // and the first events fall into the loading
    } else {
        requireStart(game);
        giveHeadStart();
        visitUnlinkedPage(game);
    }
    for (; events > 0 && !game.exited(); --events) {
        ++tally_.events;
        if (busyEventsLeft_ > 0 && --busyEventsLeft_ == 0)
            game::Root::inst->removeBusyOverlay();
        // A preview of an overlay has no way out, so the developer who asked for it leaves it by a page id.
        if (game.screen() == "OverlayScreen" && dice_.oneIn(eventsOnPreview))
            game.page("mainMenu");
        const std::string screen = game.screen();
        remember(fmt::format("> {} on {}", monkey.act(), screen));
        if (dice_.oneIn(eventsPerDrawing)) {
            game.drawCalls();
            ++tally_.framesDrawn;
        }
        check(game);
        if (dice_.oneIn(eventsPerWayHome) && !game.exited())
            goHome(game, monkey);
    }
    if (dice_.oneIn(2))
        game.close();
    check(game);
}

/// Chance alone would seldom afford the dearer things, and never get far along the map.
void Round::giveHeadStart() {
    game::Root& root = *game::Root::inst;
    if (dice_.oneIn(3))
        root.wallet().award(static_cast<int>(dice_.below(2000)));
    if (!dice_.oneIn(4))
        return;
    const int level = dice_.oneIn(2) ? root.numAutoLevels - 1 : static_cast<int>(dice_.below(root.numAutoLevels));
    for (int passed = root.playerMapLevel; passed < level; ++passed) {
        game::vo::LevelVO& record = root.mapLevels[passed];
        record.locked = false;
        record.played = true;
        record.highScore = 900;
        root.mapLevels[passed + 1].canBeUnlocked = true;
    }
    root.saveMapLevels();
    root.advancePlayerLevel(level);
}

/// No button leads to these.
void Round::visitUnlinkedPage(drive::Driver& game) {
    // The previews of overlays, which a page id of none of the pages shows.
    constexpr const char* previews[] = {"gameOverlay", "bonus",     "gameOver",     "gameHelp",  "quit",
                                        "slotUnavail", "coinsInfo", "bundleSelect", "unlockLev", "unlock",
                                        "story",       "moreHints", "avatarSelect"};
    constexpr const char* pages[] = {"credits", "torv_home"};
    if (dice_.oneIn(20))
        game.page(previews[dice_.below(std::size(previews))]);
    else if (dice_.oneIn(10))
        game.page(pages[dice_.below(game::Root::inst->useTorvale ? 2 : 1)]);
    // The busy cover blocks every touch until it is taken away.
    if (dice_.oneIn(20)) {
        game::Root::inst->showBusyOverlay();
        busyEventsLeft_ = 1 + dice_.below(eventsUnderBusyCover);
    }
    // Nothing in the game calls these two; the partner's own code may.
    if (game::torv::TorvWrapper* partner = game::Root::inst->torv; partner && dice_.oneIn(10))
        dice_.oneIn(2) ? partner->loadOutOfCharms() : partner->loadLevelUp();
}

void Round::goHome(drive::Driver& game, Monkey& monkey) {
    remember("> the way home from " + game.screen());
    monkey.letGo();
    if (std::exchange(busyEventsLeft_, 0) > 0)
        game::Root::inst->removeBusyOverlay();
    if (const std::string ghost = unseenOverlay(game); !ghost.empty())
        throw std::runtime_error(ghost + " has faded out and stays in the way");
    const bool found = findWayHome(game, dice_);
    check(game);
    // A press that was under way may have quit the game.
    if (!found && !game.exited())
        throw std::runtime_error("the main menu cannot be reached from " + game.screen());
    tally_.waysHome += found ? 1 : 0;
    if (found)
        tally_.mostStrayNodes =
            std::max(tally_.mostStrayNodes, game.stats().nodes - nodesIn(runtime::display::Stage::current()));
}

void Round::check(drive::Driver& game) {
    for (std::string& line : game.takeLog()) {
        loggedFailedWrite_ |= line.starts_with("Could not write the stores");
        toldOfFailedWrite_ |= line.find("SaveWatch | told the player") != std::string::npos;
        remember(std::move(line));
    }
    game.takeSounds();
    requireHealth(game);
    if (const auto missing = game.stats().missingAssets; !missing.empty())
        throw std::runtime_error("the asset " + missing.front() + " is missing");
}

/// Neither a full disk nor a read-only folder may hide the failure that the picture was to show.
void Round::takeFailureShot(drive::Driver& game) {
    try {
        game.shot(failureShot);
    } catch (const std::exception& error) {
        remember(fmt::format("> no picture of the failure: {}", error.what()));
    }
}

void Round::remember(std::string line) {
    history_.push_back(std::move(line));
    if (history_.size() > linesRemembered)
        history_.pop_front();
}

} // namespace tools::monkey
