#pragma once

#include "art/sound/signal/Clip.hpp"

/// The little pieces of music that announce how things stand.
namespace art::sound::jingles {

Clip levelWon();
Clip levelLost();
Clip allFound();
Clip timeUp();
Clip bonusRound();
Clip roundOver();
Clip celebrationLoop();

} // namespace art::sound::jingles
