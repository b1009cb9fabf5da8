#pragma once

#include "game/ui/SpinningCoin.hpp"
#include "game/utils/BezierSegment.hpp"

namespace game::ui {

/// A coin that flies along a curve to a point on the stage, hands over its value there and removes itself.
class FlyingCoin : public SpinningCoin {
public:
    FlyingCoin(Point target, Callback<int> onArrival);

    int coinValue = 0;

    /// Starts from where the coin is, in a parent whose coordinates are the stage's.
    void begin();

    /// How far along the curve it is, from 0 to 1.
    double time() const { return time_; }
    void setTime(double time);

private:
    Point target_;
    Callback<int> onArrival_;
    utils::BezierSegment curve_;
    double time_ = 0;
};

} // namespace game::ui
