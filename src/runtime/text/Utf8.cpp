/*
 * Converts between UTF-8 and code points, putting U+FFFD for what is no valid character in either
 * direction. Decoding takes one sequence at a time off the front of the view until it is empty.
 */
#include "runtime/text/Utf8.hpp"

#include <array>
#include <bit>

namespace runtime::text {

namespace {

constexpr char32_t replacement = 0xFFFD;
/// The smallest character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> smallestOfLength{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence; none means ASCII, and a
    // single one is a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return replacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the view and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Overlong forms are refused as well: C0 80 decodes to 0, below the 0x80 from which two bytes
    // are needed.
    return code >= smallestOfLength[length - 1] && isCharacter(code) ? code : replacement;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty())
        result += takeCharacter(text);
    return result;
}

std::string encodeUtf8(char32_t character) {
    if (!isCharacter(character))
        character = replacement;
    int following = 3;
    while (character < smallestOfLength[following])
        --following;

    // For three bytes 0xFF80 >> 2 is 0x3FE0, of which the cast to `char` keeps the marker E0.
    const char32_t lengthBits = following == 0 ? 0 : 0xFF80 >> following;
    std::string result(1, static_cast<char>(lengthBits | character >> (6 * following)));
    while (following-- > 0)
        result += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text)
        result += encodeUtf8(character);
    return result;
}

} // namespace runtime::text
