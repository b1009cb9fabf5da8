/*
 * Turns the partner's JSON texts into plain values and records. Except in isJson, each text goes
 * through parse, which yields a discarded value for bad JSON; parseAs also checks the outermost
 * type and throws if it is wrong. The member readers numberOf, amountOf and textOf settle what a
 * missing or mistyped member becomes, and the converters and public functions build on them.
 */
#include "game/torv/Replies.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace game::torv {
namespace {

using nlohmann::json;

// The parser's own errors quote the text, which may hold a secret.
json parse(const std::string& text) {
    // With exceptions turned off, a broken text gives a discarded value. It is neither object nor
    // array, and find on it gives end(), so callers need no separate test for bad syntax.
    return json::parse(text, nullptr, false);
}

json parseAs(json::value_t kind, const std::string& text) {
    json reply = parse(text);
    if (reply.type() != kind)
        throw std::runtime_error(std::string("[Torvale error] The reply is no JSON ") + json(kind).type_name());
    return reply;
}

double numberOf(const json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_number() ? found->get<double>() : 0;
}

unsigned amountOf(const json& object, const char* member) {
    // The clamp must come before the cast, because casting a double outside the range of unsigned
    // is undefined. So -5 gives 0 and 3.9 gives 3.
    return static_cast<unsigned>(std::clamp<double>(numberOf(object, member), 0, std::numeric_limits<unsigned>::max()));
}

std::optional<std::string> textOf(const json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

template <class Record>
std::vector<Record> convertAll(const json& list) {
    std::vector<Record> records;
    // An entry that is no object is not skipped: its members read as 0 or empty, so the list keeps
    // its length.
    for (const json& entry : list)
        records.push_back(Record::convert2VO(entry));
    return records;
}

} // namespace

vo::CharmVO vo::CharmVO::convert2VO(const json& object) {
    return {.id = amountOf(object, "id"),
            .uid = amountOf(object, "rank"),
            .usedPerc = numberOf(object, "usedPercentage"),
            .url = textOf(object, "URL").value_or(""),
            .status = textOf(object, "status").value_or(""),
            .payout = amountOf(object, "payout")};
}

vo::RewardCharmVO vo::RewardCharmVO::convert2VO(const json& object) {
    return {amountOf(object, "rank"), numberOf(object, "usedPercentage"), amountOf(object, "reward")};
}

double replies::numberIn(const std::string& text, const char* member) {
    return numberOf(parseAs(json::value_t::object, text), member);
}

unsigned replies::amountIn(const std::string& text, const char* member) {
    return amountOf(parseAs(json::value_t::object, text), member);
}

std::string replies::textIn(const std::string& text, const char* member) {
    return textOf(parseAs(json::value_t::object, text), member).value_or("");
}

vo::PlayerData replies::playerData(const std::string& text) {
    const json vars = parseAs(json::value_t::object, text);
    // The contains test must come first, since operator[] on a const object may not be asked for a
    // missing key. Only a JSON true counts as male, not 1 or "true".
    return {.numGems = amountOf(vars, "gems"),
            .coins = amountOf(vars, "coins"),
            .avatarURL = textOf(vars, "thumbnailFullURLHighRes").value_or(""),
            .username = textOf(vars, "avatarName").value_or(""),
            .userLevel = amountOf(vars, "level"),
            .XPToNextLevel = amountOf(vars, "XPToNextLevel"),
            .isMale = vars.contains("male") && vars["male"] == true};
}

std::vector<vo::CharmVO> replies::charms(const std::string& text) {
    return convertAll<vo::CharmVO>(parseAs(json::value_t::array, text));
}

std::optional<std::vector<vo::RewardCharmVO>> replies::charmRewards(const std::string& text) {
    const json list = parse(text);
    // An empty array passes and gives an empty list, which differs from no list at all.
    if (!list.is_array())
        return std::nullopt;
    return convertAll<vo::RewardCharmVO>(list);
}

std::optional<replies::Account> replies::account(const std::string& text) {
    const json object = parse(text);
    const auto username = textOf(object, "username");
    const auto password = textOf(object, "password");
    if (!username || !password)
        return std::nullopt;
    return Account{*username, *password};
}

std::optional<std::string> replies::error(const std::string& text) {
    return textOf(parse(text), "error");
}

bool replies::isJson(const std::string& text) {
    // Checks the syntax without building a value. A bare 5 or null passes here, but not in
    // isObject.
    return json::accept(text);
}

bool replies::isObject(const std::string& text) {
    return parse(text).is_object();
}

} // namespace game::torv
