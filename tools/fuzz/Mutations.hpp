#pragma once

#include "tools/fuzz/Target.hpp"
#include "tools/monkey/Dice.hpp"

#include <functional>

namespace tools::fuzz {

using ChangeBytes = std::function<std::string(std::string)>;

/// Changed bytes would seldom get past the parser, so a document mostly has its values and its structure changed.
std::string mutate(const std::string& input, Format format, monkey::Dice& dice, const ChangeBytes& changeBytes);

} // namespace tools::fuzz
