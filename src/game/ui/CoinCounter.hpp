#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/IntervalTimer.hpp"

namespace game::ui {

class ShadowTextField;
class SpinningCoin;

/// A coin and an amount. It only shows: the balance is the wallet's. Its owner scales it, with `scaleToHeight`.
class CoinCounter : public Sprite {
public:
    /// The description is never shown. The exclamation mark goes with the first change of the amount.
    explicit CoinCounter(int amount, std::string description = {}, bool silver = false, bool addExl = false);

    int amount() const { return amount_; }
    /// Shows 0 for less.
    void setAmount(int amount);

    /// The centre of the coin on the stage.
    Point targetPoint() const;
    /// How far the coin and the digits reach in the counter's own units. Its bounds leave room for more digits.
    double shownWidth() const;

    /// Adds to the amount and pulses the coin.
    void receiveCoin(int value, bool silent = false);

    /// Counts up by `n` while `drain` counts down. A count-up that is still running jumps to its end first.
    void showCoinsRewardAnim(int n, Callback<> onFinished = {}, CoinCounter* drain = nullptr);

    /// Flies `total` to `target` through `container`, whose coordinates are the stage's. With `decreaseBoth` it is a
    /// payment, and the target counts down too. The callback comes after the landing, whatever becomes of the counters.
    void transferCoins(int total, CoinCounter* target, Callback<> callback, Sprite* container,
                       bool decreaseBoth = false);

    /// Ends the count-up and the pulse.
    void cleanUp();

private:
    struct CountUp {
        int left = 0;
        int step = 1;
        Weak<CoinCounter> drain;
        Callback<> onFinished;
    };

    void tick();
    void count(int coins);
    void finishCountUp();
    void launchCoin(int value, bool decreaseBoth, CoinCounter& target, Sprite& container, int index);

    int amount_;
    std::string description_;
    Ref<SpinningCoin> coin_;
    Ref<ShadowTextField> label_;
    double coinScale_;
    CountUp countUp_;
    IntervalTimer timer_;
};

} // namespace game::ui
