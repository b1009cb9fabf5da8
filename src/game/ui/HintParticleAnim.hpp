#pragma once

#include "game/ui/ParticleEffect.hpp"

namespace game::ui {

/// Sparkles that draw the eye to something. It adds itself to the container.
class HintParticleAnim : public ParticleEffect {
public:
    explicit HintParticleAnim(Sprite* container);

    /// Around a picture that is centred on its position. A free hint is shorter.
    void renderParticles(const Node* clickedItem, bool isFreeHint = false);
};

} // namespace game::ui
