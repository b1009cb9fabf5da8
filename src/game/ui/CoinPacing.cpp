#include "game/ui/CoinPacing.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::ui {

namespace {

constexpr double quickening = 0.95;
constexpr double shortestTick = 0.05;
constexpr double timeToLand = 1.5;

/// Up to the first of these totals every coin flies by itself. Above it two fly, and one more above each further one.
constexpr std::array crowdSteps = {5, 10, 20, 30, 50, 75, 100};

int flyingCoinCount(int total) {
    const auto passed = std::ranges::count_if(crowdSteps, [total](int step) { return total > step; });
    return passed == 0 ? std::max(total, 0) : static_cast<int>(passed) + 1;
}

} // namespace

CountUpPace countUpPace(int amount) {
    if (amount <= 50)
        return {1, 0.18};
    if (amount <= 150)
        return {2, 0.15};
    if (amount <= 350)
        return {5, 0.12};
    return {10, 0.08};
}

double nextCountUpInterval(double interval) {
    return std::max(interval * quickening, shortestTick);
}

CoinTransfer planTransfer(int total) {
    CoinTransfer transfer;
    const int count = flyingCoinCount(total);
    double delay = 0;
    for (int i = 0; i < count; ++i) {
        transfer.coins.push_back({total / count + (i == 0 ? total % count : 0), delay});
        delay += 0.2 * std::pow(quickening, i) + 0.1;
    }
    transfer.duration = delay + timeToLand;
    return transfer;
}

} // namespace game::ui
