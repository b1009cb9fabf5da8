/*
 * Converts campaigns between level records and their stored JSON. Reading goes from `listFrom` to
 * `obj2VO` for each record, and one unknown mode or difficulty drops the whole list. Writing
 * appends straight to one string, under the same member names that `obj2VO` looks up, so the two
 * sides must change together.
 */
#include "game/vo/LevelVO.hpp"

#include "game/utils/StoredValues.hpp"

#include "runtime/storage/Store.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace game::vo {

using utils::storedCount;
using utils::storedField;

namespace {

/// Appends a JSON string, quoted as the store would write it.
void addString(std::string& text, std::string_view string) {
    // Printable ASCII without a quote or backslash needs no escaping and is copied as it is. Bytes
    // of other UTF-8 characters fail this test whether `char` is signed or not, and go to the
    // store.
    if (!std::ranges::all_of(string, [](char c) { return c >= ' ' && c < 0x7F && c != '"' && c != '\\'; }))
        return void(text += runtime::storage::Store::textOf(std::string(string)));
    text += '"';
    text += string;
    text += '"';
}

// `name` comes with its quotes, its colon and any comma before it.
void addMember(std::string& text, std::string_view name, int value) {
    // The longest int, -2147483648, has 11 characters, so `to_chars` can't run out of room.
    std::array<char, 12> digits{};
    text += name;
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
}

// A string literal given as the value would convert to bool and land here, so texts go through
// `addString`.
void addMember(std::string& text, std::string_view name, bool value) {
    text += name;
    text += value ? "true" : "false";
}

} // namespace

// Takes mode and difficulty unchecked; `listFrom` rejects unknown ones.
LevelVO LevelVO::obj2VO(const nlohmann::json& obj) {
    LevelVO level(storedCount(obj, "idx"), storedField<std::string>(obj, "playmode"),
                  storedField<std::string>(obj, "difficulty"));
    level.highScore = storedCount(obj, "highScore");
    level.score = storedCount(obj, "score");
    level.played = storedField<bool>(obj, "played");
    level.locked = storedField<bool>(obj, "locked");
    // A stored 5 becomes 3.
    level.stars = std::min(storedCount(obj, "stars"), mostStars);
    level.highStars = std::min(storedCount(obj, "highStars"), mostStars);
    level.canBeUnlocked = storedField<bool>(obj, "canBeUnlocked");
    level.canPlayAgain = storedField<bool>(obj, "canPlayAgain");
    return level;
}

std::vector<LevelVO> LevelVO::listFrom(const nlohmann::json& stored) {
    std::vector<LevelVO> levels;
    if (!stored.is_array())
        return levels;
    for (const auto& obj : stored) {
        LevelVO level = obj2VO(obj);
        // Dropping only this record would shift the places of all that follow, so nothing is
        // returned.
        if (!std::ranges::count(playModes, level.playmode) || !std::ranges::count(difficulties, level.difficulty))
            return {};
        // Replaces the stored "idx": the size before the append is 0 for the first record.
        level.idx = static_cast<int>(levels.size()); // screens index the list with it
        levels.push_back(std::move(level));
    }
    return levels;
}

std::string LevelVO::listText(const std::vector<LevelVO>& levels, std::string_view typeAlias) {
    std::string text = "[";
    // A guess at the length that saves regrowing: 50 levels without an alias reserve 10000 bytes.
    // A longer text still fits, as the string grows.
    text.reserve(levels.size() * (200 + typeAlias.size()));
    for (const LevelVO& level : levels) {
        text += '{';
        // "$" sorts before the letters, so "$type" comes first. It brings its own comma, which is
        // why the next member has none in front.
        if (!typeAlias.empty()) {
            text += R"("$type":)";
            addString(text, typeAlias);
            text += ',';
        }
        addMember(text, R"("canBeUnlocked":)", level.canBeUnlocked);
        addMember(text, R"(,"canPlayAgain":)", level.canPlayAgain);
        text += R"(,"difficulty":)";
        addString(text, level.difficulty);
        addMember(text, R"(,"highScore":)", level.highScore);
        addMember(text, R"(,"highStars":)", level.highStars);
        addMember(text, R"(,"idx":)", level.idx);
        addMember(text, R"(,"locked":)", level.locked);
        addMember(text, R"(,"played":)", level.played);
        text += R"(,"playmode":)";
        addString(text, level.playmode);
        addMember(text, R"(,"score":)", level.score);
        addMember(text, R"(,"stars":)", level.stars);
        text += "},";
    }
    // Takes off the comma after the last record. An empty list has none, and popping would remove
    // the "[".
    if (!levels.empty())
        text.pop_back();
    return text + "]";
}

} // namespace game::vo
