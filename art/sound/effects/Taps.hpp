#pragma once

#include "art/sound/signal/Clip.hpp"

/// The short sounds that answer a touch or keep time. They are heard hundreds of times, so they are small and round.
namespace art::sound::taps {

Clip click();
Clip pickup();
Clip pickupWrong();
Clip blink();
Clip cling();
Clip magic();
Clip coinsPouring();
Clip clockTicking();
Clip reelsTurning();
Clip reelStop();
Clip gemLanding();
Clip gemShattering();
Clip coinWon();

} // namespace art::sound::taps
