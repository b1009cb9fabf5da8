#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {

/// A centred row of three stars, of which the first `numStars` are filled. They pop in one by one after a second.
class ThreeStarsRatingGFX : public Sprite {
public:
    ThreeStarsRatingGFX(int wid, int hei, int numStars);
};

} // namespace game::ui
