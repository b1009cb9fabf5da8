#pragma once

#include <nlohmann/json_fwd.hpp>

namespace game::torv::vo {

/// What one charm has paid during a bet.
struct RewardCharmVO {
    /// From an entry of a charm reward.
    static RewardCharmVO convert2VO(const nlohmann::json& object);

    unsigned uid = 0;
    /// After the spin.
    double usedPerc = 0;
    unsigned reward = 0;
};

} // namespace game::torv::vo
