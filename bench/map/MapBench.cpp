/*
 * Measures what opening and dragging the level map cost the frame thread. Campaign runs the real
 * game and keeps a copy of its level records, from which setLength makes a campaign of the wanted
 * length. mapBuild times the opening, and mapDrag sets a long campaign against a short one.
 */
#include "bench/Timing.hpp"
#include "game/Root.hpp"
#include "runtime/host/Installation.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/drive/Driver.hpp"

#include <benchmark/benchmark.h>

namespace bench::map {
namespace {

using game::Root;

constexpr double frameMillitime = 1000.0 / 60;
/// The campaigns are compared at the same place, where they look the same.
constexpr int playerLevel = 190;

/// The real game, with a player who is far into the campaign.
class Campaign {
public:
    Campaign() : game(optionsFor(home_.path())) {
        game.launch();
        game.page("mainMenu");
        // A copy, because setLength clears the original list.
        shipped_ = Root::inst->mapLevels;
    }

    void setLength(int levels) {
        auto& records = Root::inst->mapLevels;
        records.clear();
        for (int level = 0; level < levels; ++level) {
            // The shipped records repeat: were there 200 of them, level 250 would copy record 50.
            // The copy brings its old idx along, so that is set anew.
            auto& record = records.emplace_back(shipped_[level % shipped_.size()]);
            record.idx = level;
            record.played = level < playerLevel;
            record.locked = !record.played;
        }
        Root::inst->numAutoLevels = levels;
        Root::inst->advancePlayerLevel(playerLevel);
    }

    /// The time of a frame, drawn too, in which a finger moves the map.
    double dragFrame() {
        constexpr int frames = 120;
        // Opened after setLength, so the map is built from the new records. The first frame and
        // its drawing stay outside the timing.
        game.page("map");
        game.down(0, {20, 400});
        game.frame();
        game.drawCalls();
        const double time = processorMilliseconds([this] {
            for (int frame = 0; frame < frames; ++frame) {
                // The finger starts where it went down and swings between 100 and 700, almost
                // twice in 120 frames, by at most 30 pixels a frame.
                game.move(0, {20, 400 + 300 * std::sin(frame * 0.1)});
                game.frame();
                mostDrawCalls = std::max(mostDrawCalls, game.drawCalls());
            }
        });
        game.up(0);
        return time / frames;
    }

private:
    static runtime::host::Options optionsFor(const std::filesystem::path& home) {
        return {.home = home, .appDir = runtime::host::Installation::defaultPackage()};
    }

    // Must stay above game: members are built in this order, and the game's options need the
    // folder's path.
    support::TemporaryFolder home_;
    std::vector<game::vo::LevelVO> shipped_;

public:
    drive::Driver game;
    int mostDrawCalls = 0;
};

void mapBuild(benchmark::State& state) {
    Campaign campaign;
    campaign.setLength(200);
    double time = 0;
    for (auto _ : state) {
        time += processorMilliseconds([&] { campaign.game.page("map"); });
        campaign.game.frame();
        campaign.game.takeLog();
    }
    // An average of 5 ms gives 0.3 of a frame.
    state.counters["shareOfAFrame"] = time / static_cast<double>(state.iterations()) / frameMillitime;
}
BENCHMARK(mapBuild)->Iterations(30)->Unit(benchmark::kMillisecond);

void mapDrag(benchmark::State& state) {
    Campaign campaign;
    double shipped = 0;
    double tenfold = 0;
    // Both lengths are timed in each round, so a slow spell of the machine tends to touch both.
    for (auto _ : state) {
        campaign.setLength(200);
        shipped += campaign.dragFrame();
        campaign.setLength(2000);
        tenfold += campaign.dragFrame();
    }
    state.counters["frameMs"] = shipped / static_cast<double>(state.iterations());
    // Both sums cover the same number of rounds, so these cancel out: 3 ms against 3.6 ms is 1.2.
    state.counters["tenfoldOverShipped"] = tenfold / shipped;
    state.counters["drawCalls"] = campaign.mostDrawCalls;
}
BENCHMARK(mapDrag)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench::map
