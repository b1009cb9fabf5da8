#pragma once

#include "tools/drive/Driver.hpp"
#include "tools/monkey/Dice.hpp"

namespace tools::monkey {

/// Gets to the main menu by touches and the back key, and leaves it again to show that it answers. False when patience
/// runs out.
bool findWayHome(drive::Driver& game, Dice& dice);

/// The class of an overlay that is all but invisible and that waiting does not remove; empty when there is none.
std::string unseenOverlay(drive::Driver& game);

} // namespace tools::monkey
