#pragma once

#include <string>

namespace game::torv::vo {

/// The variables of the partner account.
struct PlayerData {
    unsigned numGems = 0;
    unsigned coins = 0;
    std::string avatarURL;
    std::string username;
    unsigned userLevel = 0;
    unsigned XPToNextLevel = 0;
    bool isMale = false;
};

} // namespace game::torv::vo
