/*
 * Keeps one-shot timeouts sorted by their moment, so what is due is always the front of the list.
 * Cancelled and fired entries stay in it until the next `fireDue` sweeps them out, which is why
 * the counts and searches look at `active`.
 */
#include "runtime/motion/Timers.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/core/Errors.hpp"
#include "runtime/motion/Playback.hpp"

#include <algorithm>

namespace runtime::motion {

core::Handle Timers::callAt(double moment, core::Callback<> callback) {
    const auto timeout = std::make_shared<Timeout>(Timeout{{callback.lifetime()}, moment, callback});
    // Inserting behind equal moments makes them fire in the order they were set.
    timeouts_.insert(std::ranges::upper_bound(timeouts_, moment, {}, &Timeout::moment), timeout);
    return core::Handle(timeout);
}

void Timers::fireDue() {
    std::erase_if(timeouts_, [](const auto& timeout) { return !timeout->active(); });
    const double now = core::Clock::current().elapsed() + timeTolerance;
    const std::vector due(timeouts_.begin(), std::ranges::upper_bound(timeouts_, now, {}, &Timeout::moment));
    // Marked as ended before the call, so it cannot fire twice, and skipped if an earlier callback
    // in this batch has cancelled it.
    for (const auto& timeout : due)
        if (!std::exchange(timeout->ended, true))
            core::guarded(timeout->callback);
}

int Timers::count() const {
    return static_cast<int>(std::ranges::count_if(timeouts_, &Timeout::active));
}

std::optional<double> Timers::nextDue() const {
    const auto next = std::ranges::find_if(timeouts_, &Timeout::active);
    if (next == timeouts_.end())
        return std::nullopt;
    return std::max(0.0, (*next)->moment - core::Clock::current().elapsed());
}

core::Handle startTimeout(double seconds, core::Callback<> callback) {
    return Timers::current().callAt(core::Clock::current().elapsed() + seconds, std::move(callback));
}

} // namespace runtime::motion
