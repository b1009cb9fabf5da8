#pragma once

#include "tools/drive/Driver.hpp"
#include "tools/monkey/Dice.hpp"

namespace tools::monkey {

/// Gets to the main menu by touches and the back key, and leaves it again to show that it answers. False when patience
/// runs out.
bool findWayHome(drive::Driver& game, Dice& dice);

} // namespace tools::monkey
