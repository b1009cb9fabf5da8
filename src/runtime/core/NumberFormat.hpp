#pragma once

#include <string>

namespace runtime::core {

/// How a locale writes numbers. English by default.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    /// The sizes of the digit groups from the right, one a character. The last repeats.
    std::string grouping = "\3";

    /// English where the device names no language.
    static NumberFormat ofDevice();

    /// With exactly that many fraction digits.
    std::string format(double number, int fractionDigits) const;
};

} // namespace runtime::core
