#pragma once

#include "game/utils/log.hpp"

#include <span>

namespace game::platform::connectors {

/// What a connector logs when its network reports something about a kind of ad.
struct ReportLine {
    std::string_view kind;
    std::string_view report;
    std::string_view line;
};

inline void logReport(std::span<const ReportLine> lines, std::string_view kind, std::string_view report) {
    for (const ReportLine& entry : lines)
        if (entry.kind == kind && entry.report == report)
            log(entry.line);
}

} // namespace game::platform::connectors
