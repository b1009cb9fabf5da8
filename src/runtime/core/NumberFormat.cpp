/*
 * Takes separators and group sizes from the device's locale and writes numbers with them, building
 * the digits first and then inserting separators from the right.
 */
#include "runtime/core/NumberFormat.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <locale>

namespace runtime::core {

NumberFormat NumberFormat::ofDevice() {
    try {
        const std::locale locale("");
        const auto& marks = std::use_facet<std::numpunct<char>>(locale);
        // A locale without grouping falls through to the English defaults, decimal mark included.
        if (!marks.grouping().empty())
            return {{marks.decimal_point()}, {marks.thousands_sep()}, marks.grouping()};
    } catch (const std::runtime_error&) {
        // The locale that the environment names is not installed.
    }
    return {};
}

std::string NumberFormat::format(double number, int fractionDigits) const {
    std::string text = fmt::format("{:.{}f}", std::abs(number), std::max(fractionDigits, 0));
    // Judged after rounding: -0.001 with two digits becomes "0.00" and gets no minus sign.
    const bool negative = number < 0 && text.find_first_not_of("0.") != std::string::npos;

    std::size_t ungrouped = std::min(text.find('.'), text.size());
    if (ungrouped < text.size())
        text.replace(ungrouped, 1, decimalSeparator);
    for (std::size_t group = 0; !grouping.empty(); ++group) {
        const std::size_t size = static_cast<unsigned char>(grouping[std::min(group, grouping.size() - 1)]);
        // Stops before a leading separator. With groups of three, 1234567 is split at 4 and then
        // at 1, where 3 >= 1 ends the loop: "1,234,567".
        if (size == 0 || size >= ungrouped)
            break;
        ungrouped -= size;
        text.insert(ungrouped, groupSeparator);
    }
    return negative ? "-" + text : text;
}

} // namespace runtime::core
