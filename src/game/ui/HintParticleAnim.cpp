/*
 * Adapts the menu's particle settings for hints once, then moves the emitter onto the given item
 * for each burst.
 */
#include "game/ui/HintParticleAnim.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"

namespace game::ui {

HintParticleAnim::HintParticleAnim(Sprite* container) : ParticleEffect(*Config::inst->menuParticle) {
    ps->scaleSizes(Engine::SCALE);
    ps->config.blend = ParticleSystem::brightening;
    ps->config.radialAcceleration = -120;
    // Only the sideways pull is cleared; vertical gravity keeps its configured value.
    ps->config.gravity.x = 0;
    container->addChild(this);
}

void HintParticleAnim::renderParticles(const Node* clickedItem, bool isFreeHint) {
    ps->emitter = {std::trunc(clickedItem->x()), std::trunc(clickedItem->y())};
    ps->config.emitterVariance = {std::trunc(clickedItem->width()), std::trunc(clickedItem->height())};
    emit(isFreeHint ? 1 : 1.5);
}

} // namespace game::ui
