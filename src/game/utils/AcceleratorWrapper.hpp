#pragma once

#include "game/Prelude.hpp"
#include "game/Singleton.hpp"
#include "runtime/core/Handle.hpp"

namespace runtime::input {
class Accelerometer;
struct Acceleration;
} // namespace runtime::input

namespace game::utils {

/// The one user of the accelerometer. It reports tilt, in multiples of gravity, against the position that the device
/// had just after `start`, and is quiet while the application is in the background.
class AcceleratorWrapper : public Singleton<AcceleratorWrapper>, public Owner {
public:
    /// The platform denies the application the sensor, so nothing here has any effect. Known from `getInstance` on.
    static inline bool& muted = perGame<bool>();

    /// Takes the readings away from whoever had them. The interval is in milliseconds.
    void start(Callback<double, double> onUpdate, int intervalMs = 150);
    /// Takes the next reading as level.
    void establishBaseReading();
    void pause();
    void resume();
    /// Stops the readings, whoever has them.
    void stop();

private:
    friend Singleton;

    void init();
    void onUpdate(const Acceleration& reading);
    void onDeactivated();
    void onActivated();

    /// Null while it is stopped.
    Accelerometer* acc = nullptr;
    int accReqUpdateInterval = 150;
    Callback<double, double> onUpdateCallback;
    double baseAccelerationX = 0;
    double baseAccelerationY = 0;
    bool suspended = false;
    bool baseWanted_ = false;
    Handle settling_;
};

} // namespace game::utils
