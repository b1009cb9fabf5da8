#pragma once

#include "game/Prelude.hpp"

namespace game::ui {

/// Makes a node pop in: it grows from a tenth of its size with an overshoot, and becomes opaque.
class PopFX {
public:
    /// With `transformFromCentre`, the node's pivot and position move to its centre and stay there.
    static void play(Node* mc, double duration = 0.6, Callback<> onFinished = {}, bool transformFromCentre = true);
};

} // namespace game::ui
