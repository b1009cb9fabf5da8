/*
 * Turns the text of XML elements and attributes into strings, flags, whole numbers and colours,
 * with empty, false or 0 in place of an error. `textOf` supplies the trimmed text, and the number
 * readers share `parseNumber` before they bring its double into their own range. `parseNumber`
 * does not skip white space, so text from elsewhere must be trimmed first.
 */
#include "game/utils/XmlValues.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace game::utils {
namespace {

std::string trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

enum class Extent { WholeText, LeadingInteger };

double parseNumber(std::string_view text, Extent extent) {
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal)
        text.remove_prefix(2);

    const std::string_view digits = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789";
    // "12px" is cut to "12" here, while as a whole text it gives 0. If all are digits, the search
    // gives `npos` and nothing is cut.
    if (extent == Extent::LeadingInteger)
        text = text.substr(0, text.find_first_not_of(digits));
    // The sign is already taken off, but `from_chars` would accept another minus, as in "--5". In
    // hexadecimal it would also accept a fraction or an exponent, as in "0x1.8".
    if (text.starts_with('-') || (hexadecimal && text.find_first_not_of(digits) != std::string_view::npos))
        return 0;

    double number = 0;
    const char* end = text.data() + text.size();
    const auto format = hexadecimal ? std::chars_format::hex : std::chars_format::general;
    // Stopping short of the end means that something other than a number follows. The finite test
    // turns away "inf" and "nan", which `from_chars` reads as numbers; one too large for a double
    // leaves the 0 from above.
    return std::from_chars(text.data(), end, number, format).ptr == end && std::isfinite(number) ? sign * number : 0;
}

int toInt(double number) {
    constexpr double limit = std::numeric_limits<int>::max();
    // Clamped before the cast, which is undefined for a double outside the range of int: 3e9
    // becomes 2147483647.
    return static_cast<int>(std::clamp(number, -limit, limit));
}

} // namespace

std::string textOf(const pugi::xml_node& element) {
    std::string text;
    // A comment or a CDATA section splits the text into several nodes, so they are joined before
    // trimming. Text inside nested elements is left out.
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    return trimmed(text);
}

std::string textOf(const pugi::xml_attribute& attribute) {
    return trimmed(attribute.value());
}

bool parseFlag(std::string_view text) {
    return text == "true";
}

int parseWholeNumber(std::string_view text) {
    return toInt(parseNumber(text, Extent::WholeText));
}

int parseLeadingInteger(std::string_view text) {
    return toInt(parseNumber(text, Extent::LeadingInteger));
}

std::uint32_t parseColor(std::string_view text) {
    constexpr double colorCount = 0x1000000;
    // A negative number becomes 0, and the remainder keeps the low 24 bits: 0xFF112233 gives
    // 0x112233.
    return static_cast<std::uint32_t>(std::fmod(std::max(parseNumber(text, Extent::WholeText), 0.0), colorCount));
}

} // namespace game::utils
