/*
 * Plays the campaign to its end in a metered game and reports frame times, draw calls and memory.
 * The peak of an empty program on the same device is taken first, as the floor to subtract.
 */
#include "bench/MeteredGame.hpp"
#include "bench/window/Programs.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/campaign/CampaignPlayer.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace bench::campaign {
namespace {

constexpr const char* device = "android-phone";
constexpr int earlyLevel = 20;

double peakOfEmptyProgram() {
    Process empty = startEmptyProgram(device, "hidden");
    // Read any earlier, the peak would lack what showing a picture takes.
    empty.awaitLine("frame");
    return peakMebibytes(empty.id());
}

/// The whole campaign in one sitting, since a restart would hide a leak. The memory is that of this process, so no
/// other benchmark may have run in it.
void wholeCampaign(benchmark::State& state) {
    using namespace runtime::host;
    const double emptyPeak = peakOfEmptyProgram();
    const support::TemporaryFolder home;
    const Options options{
        .home = home.path(), .appDir = Installation::defaultPackage(), .device = Device::named(device)};
    FrameLog log;
    double earlyPeak = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Every game that the player asks for writes to the same log, so the figures cover the
        // whole run.
        tools::campaign::CampaignPlayer player([&] { return std::make_unique<MeteredGame>(options, log); }, 1, false);
        while (!player.finished()) {
            player.winNextLevel();
            if (player.tally().levelsWon == earlyLevel)
                earlyPeak = peakMebibytes(getpid());
        }
    }
    const double peak = peakMebibytes(getpid());
    state.SetLabel("longest frame on " + log.screenOfLongest);
    // With peaks of 60 MiB for the empty program, 200 at level 20 and 210 at the end,
    // aboveEmptyMiB is 150 and growthPercent is 5.
    state.counters = {{"frames", log.frames},
                      {"medianMs", log.timeWithin(0.5)},
                      {"nearlyAllMs", log.timeWithin(0.999)},
                      {"longestMs", log.longest},
                      {"drawCalls", log.mostDrawCalls},
                      {"emptyMiB", emptyPeak},
                      {"aboveEmptyMiB", peak - emptyPeak},
                      {"growthPercent", 100 * (peak / earlyPeak - 1)}};
}
// Once only, since a process's peak never falls again.
BENCHMARK(wholeCampaign)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench::campaign
