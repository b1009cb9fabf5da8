#pragma once

#include "game/torv/vo/CharmVO.hpp"
#include "game/torv/vo/PlayerData.hpp"
#include "game/torv/vo/RewardCharmVO.hpp"

#include <optional>
#include <vector>

/// Reads the texts of the partner's replies. A member that is missing or of the wrong type reads as empty or 0. A text
/// of the wrong kind gives none where the result is optional, and otherwise throws an error that does not quote it.
namespace game::torv::replies {

struct Account {
    std::string username;
    std::string password;
};

/// A member of a JSON object.
double numberIn(const std::string& text, const char* member);
unsigned amountIn(const std::string& text, const char* member);
std::string textIn(const std::string& text, const char* member);

vo::PlayerData playerData(const std::string& text);
std::vector<vo::CharmVO> charms(const std::string& text);
std::optional<std::vector<vo::RewardCharmVO>> charmRewards(const std::string& text);
std::optional<Account> account(const std::string& text);
/// The "error" of an error reply.
std::optional<std::string> error(const std::string& text);
bool isJson(const std::string& text);
bool isObject(const std::string& text);

} // namespace game::torv::replies
