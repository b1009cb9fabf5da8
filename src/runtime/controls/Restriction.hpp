#pragma once

#include <string_view>

namespace runtime::controls {

/// Whether a character is among those of a range text such as "0-9" or "a-z_". Each '^' switches between listing what
/// is accepted and what is refused, and a backslash takes the next character literally. An empty text accepts all.
bool restrictionAccepts(std::u32string_view restriction, char32_t character);

} // namespace runtime::controls
