#pragma once

#include "game/Prelude.hpp"

namespace game {

/// Calls back once, at the next frame for 0, at the one after for 1, and so on. No "stop all" reaches it.
void executeAfterFrames(Callback<> callback, int numTimes = 0);

} // namespace game
