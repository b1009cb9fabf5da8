#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::screens::map {

/// A row of three stars, of which the first `count` are filled, centred on its middle.
class LevelStars : public Sprite {
public:
    LevelStars(int count, double totalWidth);
};

} // namespace game::screens::map
