#pragma once

#include <optional>

namespace bench {

/// Sees the costly GL calls, which the linker sends this way. Times are milliseconds of the frame thread's processor
/// time.
struct GlWatch {
    /// All that has been spent inside those calls, and inside glClear alone.
    double inside = 0;
    double clearing = 0;
    /// When vertices were first handed over since this was reset.
    std::optional<double> handedOver;
    /// While false, everything is uploaded but no pixel is filled, which spares a software driver nearly all its work.
    bool fillsPixels = true;
};

inline GlWatch glWatch;

} // namespace bench
