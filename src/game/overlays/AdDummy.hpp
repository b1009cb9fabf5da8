#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::overlays {

/// A black band that keeps room free at the top of a dialog.
class AdDummy : public Sprite {
public:
    AdDummy(int wid, int hei, double trans = 0.9) { add<Quad>(wid, hei, 0x000000)->setAlpha(trans); }
};

} // namespace game::overlays
