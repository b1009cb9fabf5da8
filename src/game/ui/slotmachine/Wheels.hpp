#pragma once

#include "game/ui/slotmachine/Lights.hpp"
#include "game/ui/slotmachine/Wheel.hpp"

#include <array>
#include <span>

namespace game::ui::slotmachine {

/// Three reels in a lit frame, centred on the origin, with their sounds.
class Wheels : public Sprite {
public:
    /// The names of the symbols in the middle row, from left to right.
    using Result = std::array<std::string, 3>;

    /// `slotHeight` is the number of visible rows; outside 0 to 3 it throws `std::invalid_argument`.
    Wheels(std::span<const char* const> slotsNames, Callback<> spinFinishedCallback, double slotHeight);

    Ref<Lights> lights;

    /// The reels stop on the result one after another, and then the callback runs.
    void startWheels(const Result& result);
    const Result& results() const { return _results; }
    void spinIdle();
    void stopSpin();

    /// A larger one is slower.
    void setSpeedFactor(double speedFactor);

    /// Of the frame, whatever the scale. They cannot be written.
    double width() const override;
    double height() const override;
    void setWidth(double) override {}
    void setHeight(double) override {}

    void dispose() override;

private:
    void addReels(std::span<const char* const> symbols);
    void addShade(double side);
    void onWheelStopped();

    double viewHeight_;
    Callback<> onSpinFinished_;
    std::vector<Ref<Wheel>> _wheels;
    Result _results;
};

} // namespace game::ui::slotmachine
