/*
 * Hands accelerometer readings to a single listener as differences from a base reading. `start`
 * stores the listener, connects to the sensor and, after a settling delay, has
 * `establishBaseReading` ask for a new base, which `onUpdate` takes from a reading. Going to the
 * background disconnects the sensor but keeps the listener and the interval, so that `onActivated`
 * can start again with them.
 */
#include "game/utils/AcceleratorWrapper.hpp"

#include "runtime/core/Lifecycle.hpp"
#include "runtime/input/Accelerometer.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::utils {

namespace {

constexpr double settlingSeconds = 0.25;

} // namespace

void AcceleratorWrapper::init() {
    muted = Accelerometer::current().muted();
    if (muted)
        return;
    Lifecycle::current().deactivated.connect({this, &AcceleratorWrapper::onDeactivated});
    Lifecycle::current().activated.connect({this, &AcceleratorWrapper::onActivated});
}

void AcceleratorWrapper::start(Callback<double, double> onUpdate, int intervalMs) {
    if (muted)
        return;
    // Stored even while suspended, so that a start in the background takes effect on activation.
    onUpdateCallback = std::move(onUpdate);
    accReqUpdateInterval = intervalMs;
    if (suspended)
        return;
    // Connects only once: a second `start` on a running sensor just replaces the listener and the
    // interval.
    if (!acc) {
        acc = &Accelerometer::current();
        acc->updated.connect({this, &AcceleratorWrapper::onUpdate});
    }
    resume();
    // Without this, the delay of an earlier `start` could still set the base too soon.
    settling_.cancel();
    settling_ = startTimeout(settlingSeconds, {this, &AcceleratorWrapper::establishBaseReading});
}

void AcceleratorWrapper::establishBaseReading() {
    baseWanted_ = acc != nullptr;
}

void AcceleratorWrapper::pause() {
    if (acc)
        acc->requestInterval(0);
}

void AcceleratorWrapper::resume() {
    // Milliseconds to seconds: 150 becomes 0.15.
    if (acc)
        acc->requestInterval(accReqUpdateInterval / 1000.0);
}

void AcceleratorWrapper::stop() {
    if (acc) {
        acc->updated.disconnect(this);
        pause();
        acc = nullptr;
    }
    settling_.cancel();
    baseWanted_ = false;
    if (!suspended)
        onUpdateCallback = {};
}

void AcceleratorWrapper::onUpdate(const Acceleration& reading) {
    // A listener that went without stopping must not keep the sensor running.
    if (!onUpdateCallback)
        return stop();

    const double dx = reading.x - baseAccelerationX;
    const double dy = reading.y - baseAccelerationY;
    if (std::exchange(baseWanted_, false)) {
        baseAccelerationX = reading.x;
        baseAccelerationY = reading.y;
    }
    onUpdateCallback(dx, dy);
}

void AcceleratorWrapper::onDeactivated() {
    // Has to come before `stop`, which drops the listener unless the flag is set.
    suspended = true;
    stop();
}

void AcceleratorWrapper::onActivated() {
    // Cleared first, or `start` would return before it connects.
    suspended = false;
    if (onUpdateCallback)
        start(onUpdateCallback, accReqUpdateInterval);
}

} // namespace game::utils
