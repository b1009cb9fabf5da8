/*
 * Charges each frame of the game with the work that led to it. Touches and frames alike pass
 * through meter, which adds to spent_, and frame() then logs the sum and starts again from zero.
 */
#include "bench/MeteredGame.hpp"

#include "bench/GlWatch.hpp"
#include "bench/Timing.hpp"

#include <cmath>

namespace bench {
namespace {

/// A software driver would take hours to fill every frame of the campaign.
constexpr int framesPerFilledOne = 120;

} // namespace

void FrameLog::add(const std::string& screen, double milliseconds, int drawCalls) {
    ++frames;
    // Rounded up, so a share is never said to be faster than it was: 2.341 ms counts under 235 and
    // reads back as 2.35.
    ++counts_[static_cast<int>(std::ceil(100 * milliseconds))];
    mostDrawCalls = std::max(mostDrawCalls, drawCalls);
    if (milliseconds > longest) {
        longest = milliseconds;
        screenOfLongest = screen;
    }
}

double FrameLog::timeWithin(double share) const {
    long seen = 0;
    // The map runs from fast to slow. Of 1000 frames, a share of 0.999 stops at the 999th and
    // leaves out the slowest. Without frames the answer is 0.
    for (const auto& [hundredths, count] : counts_)
        if ((seen += count) >= share * frames)
            return hundredths / 100.0;
    return 0;
}

MeteredGame::MeteredGame(const runtime::host::Options& options, FrameLog& log) : Driver(options), log_(log) {
    drawCalls(); // opens the window
}

void MeteredGame::frame() {
    meter([this] { Driver::frame(); });
    int calls = 0;
    if (const int changed = stats().framesChanged; changed != std::exchange(framesChanged_, changed)) {
        // The first 119 drawn frames fill nothing, and the 120th does.
        glWatch.fillsPixels = ++framesDrawn_ % framesPerFilledOne == 0;
        meter([&] { calls = drawCalls(); });
    }
    log_.add(screen(), std::exchange(spent_, 0), calls);
}

void MeteredGame::down(int id, runtime::core::Point position) {
    meter([&] { Driver::down(id, position); });
}

void MeteredGame::move(int id, runtime::core::Point position) {
    meter([&] { Driver::move(id, position); });
}

void MeteredGame::up(int id) {
    meter([&] { Driver::up(id); });
}

void MeteredGame::meter(const std::function<void()>& work) {
    const double glBefore = glWatch.inside;
    const double whole = processorMilliseconds(work);
    spent_ += whole - (glWatch.inside - glBefore);
}

} // namespace bench
