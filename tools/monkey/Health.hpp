#pragma once

#include "tools/drive/Driver.hpp"

namespace tools::monkey {

// Each throws `std::runtime_error` with what is wrong.

/// Launches the game and waits for its first screen.
void requireStart(drive::Driver& game);
/// No error was left uncaught but for those excused, and the balance is not below zero.
void requireHealth(const drive::Driver& game, int errorsExcused = 0);
/// For when a game has been destroyed: it has left no node, listener or texture behind.
void requireNothingLeft();

} // namespace tools::monkey
