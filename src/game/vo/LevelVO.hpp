#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::vo {

/// One level of the campaign and what the player has achieved in it.
struct LevelVO {
    /// The states of a tile in the free-play grid.
    static constexpr const char* LOCKED = "locked";
    static constexpr const char* LOCKED_UNPLAYED = "lockedUnplayed";
    static constexpr const char* UNLOCKED_PLAYED = "unlockedPlayed";
    static constexpr const char* CAN_BE_UNLOCKED = "canBeUnlocked";

    static constexpr std::array<std::string_view, 3> difficulties = {"easy", "normal", "hard"};
    static constexpr std::array<std::string_view, 5> playModes = {"normal", "text", "silhouette", "random", "bonus"};
    static constexpr int mostStars = 3;

    LevelVO(int index, std::string_view mode, std::string_view difficultyId)
        : idx(index), playmode(mode), difficulty(difficultyId) {}

    /// A member that is missing becomes 0 or false, `canPlayAgain` too.
    static LevelVO obj2VO(const nlohmann::json& obj);

    /// A stored campaign. Empty unless it is a list of records that all have a known mode and difficulty.
    static std::vector<LevelVO> listFrom(const nlohmann::json& stored);
    /// The stored form of a campaign: a JSON list of records with their members in order of name, and a member
    /// "$type" of this text where one is given. Written directly, since a campaign is stored as often as a level ends
    /// or the map opens, and going through JSON values took a millisecond each time.
    static std::string listText(const std::vector<LevelVO>& levels, std::string_view typeAlias = {});

    bool operator==(const LevelVO&) const = default;

    int idx;
    std::string playmode;
    std::string difficulty;
    int highScore = 0;
    /// Of the last result, like `stars`.
    int score = 0;
    /// The level has been won.
    bool played = false;
    bool locked = true;
    int stars = 0;
    int highStars = 0;
    /// This is the level that coins can unlock now.
    bool canBeUnlocked = false;
    /// False once a bonus level has been played through.
    bool canPlayAgain = true;
};

} // namespace game::vo
