#pragma once

#include "game/ui/ParticleEffect.hpp"

namespace game::ui {

class SceneItem;

/// The burst over something that has been found. It adds itself to the container.
class ParticleAnim : public ParticleEffect {
public:
    explicit ParticleAnim(Sprite* container);

    /// Within the item's outline, with particles of the same size on the screen at any zoom.
    void renderParticles(const SceneItem* clickedItem);
    /// Over a card that is centred on its position.
    void renderParticlesCard(const Node* card);
    /// A developer's aid: emits without end where it stands.
    void debug_start();

private:
    void cover(const Node* picture);
    void undoZoom();
};

} // namespace game::ui
