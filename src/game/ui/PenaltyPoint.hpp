#pragma once

#include "game/Prelude.hpp"

namespace game::ui {

/// The one red label of a level's penalty, which rises from a wrong tap.
class PenaltyPoint {
public:
    /// Puts the label, hidden, on top of the container. It is `itemsize` high on the screen.
    static void createPenaltyGFX(Sprite* container, int itemsize, int value);
    /// Starts it afresh from a point of the container's parent.
    static void showPenalty(Point location);
};

} // namespace game::ui
