// Without arguments, runs every benchmark in a process of its own and prints each figure beside its limit. With
// arguments it is a plain Google Benchmark program, which shows more: try --benchmark_filter=launch.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace {

// One row of the table: a counter that the benchmark sets, and the most it may be. Rows of one
// benchmark must stand together, because printTable starts a new process whenever the name
// changes.
struct Figure {
    std::string_view benchmark;
    const char* counter;
    const char* caption;
    double limit;
    int decimals;
};

// clang-format off
constexpr Figure figures[] = {
    {"launch", "ratio", "Launch to the main menu, over an empty program", 2.5, 2},
    {"idle", "stillFrames", "Still screen: frames drawn", 0, 0},
    {"idle", "stillPercent", "Still screen, with music: % of a core", 1, 2},
    {"idle", "suspendedFrames", "Suspended: frames drawn", 0, 0},
    {"idle", "suspendedPercent", "Suspended: % of a core", 1, 2},
    {"screens", "drawCalls", "Draw calls: most on any screen", 30, 0},
    {"wholeCampaign", "drawCalls", "Campaign: most draw calls", 30, 0},
    {"wholeCampaign", "nearlyAllMs", "Campaign: 99.9 % of frames, ms outside GL", 3, 2},
    {"wholeCampaign", "longestMs", "Campaign: longest frame, ms outside GL", 8, 1},
    {"wholeCampaign", "aboveEmptyMiB", "Campaign: peak MiB above the empty program", 160, 0},
    {"wholeCampaign", "growthPercent", "Campaign: % more at level 200 than at level 20", 5, 1},
    {"levelLoad/desktop", "ratio", "Loading a level, over decoding its files", 1.5, 2},
    {"levelLoad/desktop", "ratioProcessor", "The same in processor time", 1.5, 2},
    {"mapBuild", "shareOfAFrame", "Building the map, in frames", 1, 2},
    {"mapDrag", "drawCalls", "Dragging the map: draw calls", 20, 0},
    {"mapDrag", "tenfoldOverShipped", "Dragging 2,000 levels, over 200", 1.5, 2},
    {"tenThousandSprites", "ratioBeforeDraw", "10,000 sprites up to the draw call, over a bare loop", 1.6, 2},
    {"tenThousandSprites", "ratioBeforeDrawLessClear", "The same, less the time spent clearing the screen", 3.5, 2},
    {"tenThousandSprites", "ratioFrame", "10,000 sprites, whole frame, over a bare loop", 1.03, 3},
};
// clang-format on

void printRow(std::string_view caption, std::string_view measured, std::string_view limit) {
    fmt::print("| {:<52} | {:>14} | {:>5} |\n", caption, measured, limit);
    // Text still buffered at a fork would be copied into the child and printed twice.
    std::fflush(stdout);
}

/// Prints the figures of one benchmark as rows of a Markdown table.
class Rows : public benchmark::BenchmarkReporter {
public:
    explicit Rows(std::string_view benchmark) : benchmark_(benchmark) {}

    // Returning false would stop the benchmarks from running.
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Figure& figure : figures) {
            if (figure.benchmark != benchmark_)
                continue;
            const auto counter = runs.front().counters.find(figure.counter);
            // A benchmark that gives up through SkipWithError, as levelLoad can, has set no
            // counters. Its message travels by this exception to meetsItsLimits, which prints it.
            if (counter == runs.front().counters.end())
                throw std::runtime_error(runs.front().error_message);
            const double value = counter->second;
            // A value equal to its limit passes, which a limit of 0 depends on. The unrounded
            // value is compared, so 2.504 against 2.5 shows as MISSED: 2.50. A NaN is a miss too.
            allMet = allMet && value <= figure.limit;
            printRow(figure.caption,
                     fmt::format("{}{:.{}f}", value <= figure.limit ? "" : "MISSED: ", value, figure.decimals),
                     fmt::format("{}", figure.limit));
        }
    }

    bool allMet = true;

private:
    std::string_view benchmark_;
};

bool meetsItsLimits(std::string_view benchmark) try {
    Rows rows(benchmark);
    // The slash ends the name, as in wholeCampaign/iterations:1, so a benchmark without such a
    // suffix would not be found. Finding none counts as a failure, which catches a misspelt name
    // in the table.
    return benchmark::RunSpecifiedBenchmarks(&rows, fmt::format("^{}/", benchmark)) > 0 && rows.allMet;
} catch (const std::exception& error) {
    fmt::print(stderr, "{} failed: {}\n", benchmark, error.what());
    return false;
}

bool printTable() {
    printRow("Figure", "Measured", "Limit");
    // The closing colon aligns the column to the right in Markdown.
    printRow(std::string(52, '-'), std::string(13, '-') + ':', "----:");
    bool allMet = true;
    std::string_view last;
    for (const Figure& figure : figures) {
        // The exchange remembers this name for the next row, so the four idle rows start one
        // child, which prints them all.
        if (figure.benchmark == std::exchange(last, figure.benchmark))
            continue;
        // The child leaves here and never goes on with the loop. The parent waits for it before
        // starting another, so benchmarks don't compete for the processor and rows keep their
        // order.
        if (fork() == 0)
            std::exit(meetsItsLimits(figure.benchmark) ? EXIT_SUCCESS : EXIT_FAILURE);
        int status = 0;
        if (wait(&status) > 0 && WIFSIGNALED(status))
            fmt::print(stderr, "{} crashed\n", figure.benchmark);
        // The status is 0 only after a normal exit with success, so a crash and a missed limit
        // both fail the table.
        allMet = allMet && status == 0;
    }
    return allMet;
}

} // namespace

int main(int argc, char** argv) {
    // Must be read before Initialize, which takes the options it knows out of argc: with one
    // filter given, argc would drop from 2 to 1 and look like no arguments.
    const bool table = argc == 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    return (table ? printTable() : benchmark::RunSpecifiedBenchmarks() > 0) ? EXIT_SUCCESS : EXIT_FAILURE;
}
