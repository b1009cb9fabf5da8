#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

/// A wait, given in milliseconds, in words. Zero takes the singular.
namespace game::overlays {

inline std::string countOf(std::int64_t count, const char* unit) {
    return fmt::format("{} {}{}", std::max<std::int64_t>(count, 0), unit, count > 1 ? "s" : "");
}

inline std::string wholeHours(std::int64_t wait) {
    return countOf(wait / 3'600'000, "hour");
}

/// Those beyond the whole hours.
inline std::string wholeMinutes(std::int64_t wait) {
    return countOf(wait / 60'000 % 60, "minute");
}

} // namespace game::overlays
