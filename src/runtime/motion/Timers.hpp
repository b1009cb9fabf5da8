#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/core/Handle.hpp"
#include "runtime/core/Service.hpp"

#include <optional>
#include <vector>

namespace runtime::motion {

/// Runs timeouts and interval timers on the clock. They go on while suspended, and no "stop all" reaches them.
class Timers : public core::Service<Timers> {
public:
    /// Calls back once, at the first `fireDue` at which the clock's `elapsed` has reached `moment`.
    core::Handle callAt(double moment, core::Callback<> callback);

    /// Runs what is due, earliest first. What these callbacks set waits for the next call.
    void fireDue();

    int count() const;
    /// Seconds until the next is due, or none.
    std::optional<double> nextDue() const;

private:
    struct Timeout : core::Subscription {
        double moment;
        core::Callback<> callback;
    };

    std::vector<std::shared_ptr<Timeout>> timeouts_;
};

/// Calls back once after that much wall time.
core::Handle startTimeout(double seconds, core::Callback<> callback);

} // namespace runtime::motion
