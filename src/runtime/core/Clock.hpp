#pragma once

#include "runtime/core/Service.hpp"

#include <cstdint>

namespace runtime::core {

/// The one source of time. It stands still within a frame: the host moves it between frames.
class Clock : public Service<Clock> {
public:
    /// Seconds since the start. It never runs backwards, and runs on while the application is suspended.
    double elapsed() const { return elapsed_; }

    /// Milliseconds since 1970 in UTC. It can jump either way.
    std::int64_t date() const { return dateAtStart_ + static_cast<std::int64_t>(elapsed_ * 1000); }

    void advance(double seconds) { elapsed_ += seconds; }
    void setDate(std::int64_t milliseconds) { dateAtStart_ += milliseconds - date(); }

private:
    double elapsed_ = 0;
    std::int64_t dateAtStart_ = 0;
};

} // namespace runtime::core
