#pragma once

#include <string>
#include <string_view>

namespace runtime::text {

/// Each malformed sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view text);
std::string encodeUtf8(char32_t character);

} // namespace runtime::text
