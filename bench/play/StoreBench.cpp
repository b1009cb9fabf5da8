#include "bench/Timing.hpp"
#include "game/Root.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "runtime/host/Installation.hpp"
#include "runtime/storage/Transaction.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/drive/Driver.hpp"

#include <benchmark/benchmark.h>

namespace bench::play {
namespace {

using game::Root;

/// Storing the campaign of the set being played, against writing the whole list of sets, for a player who has played
/// the campaign of every set. The disk is left out: the writes wait in one transaction.
void campaignStore(benchmark::State& state) {
    using namespace runtime::host;
    const support::TemporaryFolder home;
    drive::Driver game({.home = home.path(), .appDir = Installation::defaultPackage()});
    game.launch();
    game.page("mainMenu");
    auto& artSets = *game::bundles::BundlesManager::inst;
    for (auto& set : artSets.bundles)
        set.mapLevels = Root::inst->mapLevels;
    artSets.saveBundles();

    const runtime::storage::Transaction noDisk;
    std::vector<double> changed, unchanged, whole;
    int level = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Root::inst->mapLevels[level].stars = 1 + Root::inst->mapLevels[level].stars % 3;
        changed.push_back(processorMilliseconds([] { Root::inst->saveMapLevels(); }));
        unchanged.push_back(processorMilliseconds([] { Root::inst->saveMapLevels(); }));
        whole.push_back(processorMilliseconds([&] { artSets.saveBundles(); }));
        level = (level + 1) % static_cast<int>(Root::inst->mapLevels.size());
    }
    state.counters = {{"wholeListMs", median(whole)},
                      {"changedRatio", median(changed) / median(whole)},
                      {"unchangedRatio", median(unchanged) / median(whole)}};
}

BENCHMARK(campaignStore)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench::play
