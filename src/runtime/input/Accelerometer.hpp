#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/motion/IntervalTimer.hpp"

#include <algorithm>
#include <cmath>

namespace runtime::input {

/// In multiples of standard gravity along the device's axes.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The tilt sensor. The host feeds it readings at any pace; it reports the latest at the requested interval.
class Accelerometer : public core::Service<Accelerometer> {
public:
    explicit Accelerometer(bool muted = false) : muted_(muted) {}

    core::Signal<Acceleration> updated;

    /// Whether the platform denies the application the sensor. A muted one never reports.
    bool muted() const { return muted_; }

    /// In seconds. At 0, where it starts, the sensor rests and the host may switch it off.
    double requestedInterval() const { return requestedInterval_; }
    void requestInterval(double seconds);

    void feed(Acceleration reading) { reading_ = reading; }
    /// The reading of a device that lies face up and is tilted that far along its x and y.
    void feedTilt(double x, double y) { feed({x, y, std::sqrt(std::max(0.0, 1 - x * x - y * y))}); }

private:
    core::Owner owner_;
    motion::IntervalTimer timer_;
    Acceleration reading_;
    double requestedInterval_ = 0;
    bool muted_;
};

} // namespace runtime::input
