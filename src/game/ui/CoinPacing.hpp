#pragma once

#include <vector>

/// How an amount is split up to be counted or flown. Times are seconds.
namespace game::ui {

struct CountUpPace {
    int step;
    double firstInterval;
};

CountUpPace countUpPace(int amount);
/// The ticks of a count-up come ever faster, down to a limit.
double nextCountUpInterval(double interval);

struct CoinTransfer {
    struct Coin {
        int value;
        double delay;
    };

    /// At most eight, which add up to the total.
    std::vector<Coin> coins;
    /// By then the last coin has landed.
    double duration = 0;
};

CoinTransfer planTransfer(int total);

} // namespace game::ui
