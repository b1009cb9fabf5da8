#pragma once

#include "runtime/text/TextFormat.hpp"

#include <map>
#include <optional>
#include <string>

namespace runtime::text {

/// What an element of an HTML text changes about the format around it.
struct Style {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    /// Where nested elements each give one, the outermost holds.
    std::optional<double> leading;
};

/// Styles by selector: "h1", ".primary" or "h1.minigames". The later form overrides the earlier.
using StyleSheet = std::map<std::string, Style>;

} // namespace runtime::text
