#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {

/// Points that rise above a picture and fade: green with a plus, otherwise red. `make<PowerUp>(...)` is all it takes,
/// as it adds itself to the container and removes itself after three seconds.
class PowerUp : public Sprite {
public:
    /// The container's scale at rest, so that a label is `itemSize` high on the screen.
    static inline double& containerScale = perGame<double>(1);

    /// `target` is centred on its position in `container`.
    PowerUp(Sprite* container, int value, const Node* target, int itemSize);
};

} // namespace game::ui
