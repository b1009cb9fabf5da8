#include "game/vo/LevelVO.hpp"

#include "game/utils/StoredValues.hpp"

#include <algorithm>

namespace game::vo {

using utils::storedCount;
using utils::storedField;

LevelVO LevelVO::obj2VO(const nlohmann::json& obj) {
    LevelVO level(storedCount(obj, "idx"), storedField<std::string>(obj, "playmode"),
                  storedField<std::string>(obj, "difficulty"));
    level.highScore = storedCount(obj, "highScore");
    level.score = storedCount(obj, "score");
    level.played = storedField<bool>(obj, "played");
    level.locked = storedField<bool>(obj, "locked");
    level.stars = std::min(storedCount(obj, "stars"), mostStars);
    level.highStars = std::min(storedCount(obj, "highStars"), mostStars);
    level.canBeUnlocked = storedField<bool>(obj, "canBeUnlocked");
    level.canPlayAgain = storedField<bool>(obj, "canPlayAgain");
    return level;
}

nlohmann::json LevelVO::toObject() const {
    // Member by member: a braced list copies each value once more, and the campaign's records are stored often.
    nlohmann::json object;
    object["idx"] = idx;
    object["playmode"] = playmode;
    object["difficulty"] = difficulty;
    object["highScore"] = highScore;
    object["score"] = score;
    object["played"] = played;
    object["locked"] = locked;
    object["stars"] = stars;
    object["highStars"] = highStars;
    object["canBeUnlocked"] = canBeUnlocked;
    object["canPlayAgain"] = canPlayAgain;
    return object;
}

std::vector<LevelVO> LevelVO::listFrom(const nlohmann::json& stored) {
    std::vector<LevelVO> levels;
    if (!stored.is_array())
        return levels;
    for (const auto& obj : stored) {
        LevelVO level = obj2VO(obj);
        if (!std::ranges::count(playModes, level.playmode) || !std::ranges::count(difficulties, level.difficulty))
            return {};
        level.idx = static_cast<int>(levels.size()); // screens index the list with it
        levels.push_back(std::move(level));
    }
    return levels;
}

nlohmann::json LevelVO::toList(const std::vector<LevelVO>& levels) {
    auto list = nlohmann::json::array();
    list.get_ref<nlohmann::json::array_t&>().reserve(levels.size());
    for (const LevelVO& level : levels)
        list.push_back(level.toObject());
    return list;
}

} // namespace game::vo
