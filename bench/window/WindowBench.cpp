// The real program in a real window, on a virtual X screen, with a sound device that plays to nobody.

#include "bench/Timing.hpp"
#include "bench/window/Programs.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <benchmark/benchmark.h>

namespace bench::window {
namespace {

/// The start-up shows its full bar for this long.
constexpr double fixedPauseMilliseconds = 150;
constexpr double settlingSeconds = 4;
constexpr double watchSeconds = 10;

/// Programs that are started while this lives open their windows on it.
class VirtualScreen {
public:
    VirtualScreen() {
        setenv("DISPLAY", (":" + server_.awaitLine("")).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
    }

private:
    Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp"}};
};

/// Runs xdotool with the game's window as "%1".
void xdotool(std::vector<std::string> command) {
    command.insert(command.begin(), {"xdotool", "search", "--name", "^Mossvale$"});
    Process(command).awaitEnd();
}

void awaitMainMenu(Process& game) {
    game.awaitLine("showScene called MainMenu");
    game.awaitLine("frame");
}

double emptyLaunchTime() {
    const double start = milliseconds(CLOCK_MONOTONIC);
    Process empty = startEmptyProgram("desktop", "visible");
    empty.awaitLine("frame");
    return milliseconds(CLOCK_MONOTONIC) - start;
}

double gameLaunchTime() {
    const support::TemporaryFolder home;
    const double start = milliseconds(CLOCK_MONOTONIC);
    Process game = startGame(home.path());
    awaitMainMenu(game);
    return milliseconds(CLOCK_MONOTONIC) - start - fixedPauseMilliseconds;
}

/// The two programs take turns, so that both meet the same machine.
void launch(benchmark::State& state) {
    const VirtualScreen screen;
    std::vector<double> empty, game;
    for ([[maybe_unused]] auto iteration : state) {
        empty.push_back(emptyLaunchTime());
        game.push_back(gameLaunchTime());
    }
    state.counters = {{"emptyMs", median(empty)}, {"gameMs", median(game)}, {"ratio", median(game) / median(empty)}};
}
BENCHMARK(launch)->Iterations(15)->Unit(benchmark::kMillisecond);

void watch(benchmark::State& state, Process& game, const std::string& name) {
    game.countLines("frame", settlingSeconds);
    const double before = game.processorMilliseconds();
    state.counters[name + "Frames"] = game.countLines("frame", watchSeconds);
    state.counters[name + "Percent"] = (game.processorMilliseconds() - before) / (10 * watchSeconds);
}

/// The mini-games page, on which nothing moves, with the music playing, and then the same with the window put away.
void idle(benchmark::State& state) {
    const VirtualScreen screen;
    for ([[maybe_unused]] auto iteration : state) {
        const support::TemporaryFolder home;
        Process game = startGame(home.path());
        awaitMainMenu(game);
        game.countLines("frame", settlingSeconds);
        xdotool({"mousemove", "--window", "%1", "130", "495", "click", "1"});
        game.awaitLine("showScene called MiniGames");
        watch(state, game, "still");
        xdotool({"windowunmap", "%1"});
        game.awaitLine("rendering paused");
        watch(state, game, "suspended");
    }
}
BENCHMARK(idle)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench::window
