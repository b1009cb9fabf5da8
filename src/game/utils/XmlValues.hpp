#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pugi {
class xml_attribute;
class xml_node;
} // namespace pugi

namespace game::utils {

/// The text of an element, CDATA included, or of an attribute, without surrounding white space. Empty when absent.
std::string textOf(const pugi::xml_node& element);
std::string textOf(const pugi::xml_attribute& attribute);

/// True for "true" alone.
bool parseFlag(std::string_view text);
/// A decimal number, or a hexadecimal one after "0x", cut towards zero. 0 unless the whole text is a number.
int parseWholeNumber(std::string_view text);
/// The integer that the text begins with, or 0.
int parseLeadingInteger(std::string_view text);
/// A number as 0xRRGGBB, or 0.
std::uint32_t parseColor(std::string_view text);

} // namespace game::utils
