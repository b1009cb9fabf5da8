#pragma once

#include "art/sound/signal/Clip.hpp"

namespace art::sound {

struct Room {
    /// How long the echoes take to die away.
    double seconds = 1;
    /// How loud they are beside the sound itself.
    double level = 0.2;
};

/// The clip as it sounds in a room, longer by the room's time.
Clip inRoom(Clip clip, const Room& room);

} // namespace art::sound
