#pragma once

#include "runtime/text/StyleSheet.hpp"
#include "runtime/text/StyledText.hpp"

namespace runtime::text {

/// Reads the HTML of labels: the blocks p and h1 to h6, br, b, i, font (color, size, face), span, the attribute
/// class, and character entities. Blanks and line breaks count as written, but for one break straight after a block.
/// Bad markup loses no text: an unknown tag changes nothing, and a '<' or '&' that starts nothing stands for itself.
StyledText parseHtml(std::string_view html, const TextFormat& format, const StyleSheet& styles = {});

} // namespace runtime::text
