#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace game::torv::vo {

/// One charm of the account.
struct CharmVO {
    static constexpr const char* STATUS_UNKNOWN = "unknown";
    static constexpr const char* STATUS_WORN = "worn";
    static constexpr const char* STATUS_CARRIED = "carried";
    static constexpr const char* STATUS_SOLD = "sold";

    /// From an entry of the charm list.
    static CharmVO convert2VO(const nlohmann::json& object);

    unsigned id = 0;
    /// The charm's rank, by which rewards refer to it.
    unsigned uid = 0;
    /// How much of its charge is used, from 0 to 100.
    double usedPerc = 0;
    std::string url;
    std::string status;
    unsigned payout = 0;
    /// The amount that the header is showing it pay.
    unsigned reward = 0;

    bool active() const { return status == STATUS_WORN; }
};

} // namespace game::torv::vo
