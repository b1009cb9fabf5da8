#include "bench/Timing.hpp"
#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "runtime/assets/Pictures.hpp"
#include "runtime/assets/Xml.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/host/Installation.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/drive/Driver.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace bench::play {
namespace {

using game::Root;

/// The time that passes, and the processor time of all threads together.
struct Timings {
    std::vector<double> wall;
    std::vector<double> processor;

    void measure(auto work) {
        const double wallStart = milliseconds(CLOCK_MONOTONIC);
        const double processorStart = milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        work();
        processor.push_back(milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart);
        wall.push_back(milliseconds(CLOCK_MONOTONIC) - wallStart);
    }
};

/// Reads and decodes a scene's files one after another, and does nothing with them.
void decodeBare(int scene) {
    using namespace runtime;
    const std::filesystem::path& folder = game::Engine::inst->gameFolder;
    benchmark::DoNotOptimize(assets::parseXml(core::readFile(folder / fmt::format("scene_items/scene{}.xml", scene))));
    for (const auto& file : {fmt::format("scene_items/scene{}.png", scene), fmt::format("backgrounds/bg{}.jpg", scene),
                             fmt::format("foregrounds/fg{}.png", scene)})
        if (exists(folder / file))
            benchmark::DoNotOptimize(assets::decodePicture(core::readFile(folder / file)));
}

/// From the choice of a level to its built scene. The pause on the full bar passes on the virtual clock, so it costs
/// nothing. Gives the most that the frame thread worked in any one frame.
double loadLevel(drive::Driver& game, int level) {
    double longestFrame = 0;
    const auto inOneFrame = [&](auto work) { longestFrame = std::max(longestFrame, processorMilliseconds(work)); };
    Root::inst->setCurrentLevel(level);
    inOneFrame([&] { game.page("game"); });
    while (game.shows({.className = "LoadingView"}))
        inOneFrame([&] { game.frame(); });
    return longestFrame;
}

void levelLoad(benchmark::State& state, const char* device) {
    using namespace runtime::host;
    const support::TemporaryFolder home;
    drive::Driver game(
        {.home = home.path(), .appDir = Installation::defaultPackage(), .device = Device::named(device)});
    game.launch();
    game.page("levels");
    game::Config::inst->levelsMapMode = false;

    Timings bare, real;
    std::vector<double> longestFrames;
    int level = 0;
    for ([[maybe_unused]] auto iteration : state) {
        bare.measure([&] { decodeBare(level); });
        real.measure([&] { longestFrames.push_back(loadLevel(game, level)); });
        if (!game.shows({.className = "GuessItem"}))
            return state.SkipWithError("the level was not built");
        game.page("levels");
        game.wait(0.5);
        game.takeLog();
        level = (level + 1) % Root::inst->num_levels;
    }
    state.counters = {{"bareMs", median(bare.wall)},
                      {"ratio", median(real.wall) / median(bare.wall)},
                      {"ratioProcessor", median(real.processor) / median(bare.processor)},
                      {"longestFrameMs", median(longestFrames)}};
}

BENCHMARK_CAPTURE(levelLoad, desktop, "desktop")->Iterations(24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(levelLoad, ipad, "ipad")->Iterations(24)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench::play
