/*
 * Masks secrets in two passes over a text. The first finds words such as "password" in any letter
 * case and masks the value behind them; the second masks what was remembered, wherever it still
 * stands. Both work on bare characters, not on parsed JSON.
 */
#include "game/torv/Secrets.hpp"

#include <algorithm>
#include <cctype>

namespace game::torv {
namespace {

constexpr std::string_view mask = "***";
constexpr std::string_view secretNames[] = {"password", "session", "token", "hash"};
constexpr auto nowhere = std::string::npos;

std::size_t findIgnoringCase(const std::string& text, std::string_view word, std::size_t from) {
    const auto found = std::search(text.begin() + from, text.end(), word.begin(), word.end(),
                                   [](unsigned char letter, char wanted) { return std::tolower(letter) == wanted; });
    return found == text.end() ? nowhere : found - text.begin();
}

/// Where the value starts, if the word at `name` is followed by one, as in `"name": value` or `name=value`.
std::size_t valueAfter(const std::string& text, std::size_t name) {
    // Steps over the rest of a longer name, so in passwordHash=x the search goes from "password"
    // to the "=" and returns the place of x.
    while (name < text.size() && (std::isalnum(static_cast<unsigned char>(text[name])) || text[name] == '_'))
        ++name;
    const std::size_t sign = text.find_first_not_of("\\\"' \t\r\n", name);
    if (sign == nowhere || (text[sign] != ':' && text[sign] != '='))
        return nowhere;
    return text.find_first_not_of(" \t\r\n", sign + 1);
}

void maskValue(std::string& text, std::size_t start) {
    std::size_t end = text.find_first_of(",}&\n", start);
    // Inside quotes a comma belongs to the value, so only the closing quote ends it, and a
    // backslash skips the character behind it. The quotes themselves stay.
    if (text[start] == '"')
        for (end = ++start; end < text.size() && text[end] != '"'; ++end)
            end += text[end] == '\\';
    text.replace(start, end - start, mask);
}

/// As it stands inside a JSON text.
std::string escaped(const std::string& secret) {
    std::string text;
    for (const char character : secret)
        text.append(character == '"' || character == '\\' ? "\\" : "").push_back(character);
    return text;
}

} // namespace

void Secrets::remember(const std::string& secret) {
    // An empty secret would match at every position and keep the last loop of hiddenIn running for
    // ever.
    if (!secret.empty())
        known_.insert({secret, escaped(secret)});
}

std::string Secrets::hiddenIn(std::string text) const {
    for (const std::string_view name : secretNames)
        for (std::size_t at = 0; (at = findIgnoringCase(text, name, at)) != nowhere; at += name.size())
            if (const std::size_t value = valueAfter(text, at); value != nowhere)
                maskValue(text, value);
    // The search goes on behind the mask; otherwise a remembered "*" would be found in its own
    // mask again and again.
    for (const std::string& secret : known_)
        for (std::size_t at = 0; (at = text.find(secret, at)) != nowhere; at += mask.size())
            text.replace(at, secret.size(), mask);
    return text;
}

} // namespace game::torv
