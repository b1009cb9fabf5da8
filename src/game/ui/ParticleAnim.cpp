/*
 * Fits a particle burst to a picture and starts it for a fraction of a second. `cover` lays the
 * emitter over the picture; for scene items, `undoZoom` first corrects the particle sizes and a
 * mask keeps them within the outline.
 */
#include "game/ui/ParticleAnim.hpp"

#include "game/Config.hpp"
#include "game/ui/SceneItem.hpp"

namespace game::ui {

ParticleAnim::ParticleAnim(Sprite* container) : ParticleEffect(*Config::inst->psConfig) {
    container->addChild(this);
}

void ParticleAnim::renderParticles(const SceneItem* clickedItem) {
    undoZoom();
    cover(clickedItem->gfx);
    ps->setMask(clickedItem->textureMask);
    emit(0.6);
}

void ParticleAnim::renderParticlesCard(const Node* card) {
    cover(card);
    emit(0.5);
}

void ParticleAnim::debug_start() {
    undoZoom();
    emit(std::numeric_limits<double>::infinity());
}

void ParticleAnim::cover(const Node* picture) {
    // The picture's position must be its centre. One of 100 by 60 at (300, 200) puts this node at
    // (250, 170), with the emitter at (50, 30) and the same variance, so particles start across
    // the whole picture.
    const Point half{std::trunc(picture->width() / 2), std::trunc(picture->height() / 2)};
    setPosition(std::trunc(picture->x() - half.x), std::trunc(picture->y() - half.y));
    ps->emitter = ps->config.emitterVariance = half;
}

void ParticleAnim::undoZoom() {
    const ParticleConfig& design = *Config::inst->psConfig;
    // Divides the design's sizes, not the current ones, so repeated calls do not add up: a size of
    // 20 is 10 at a zoom of 2 and 20 again at 1.
    for (const auto size : {&ParticleConfig::startSize, &ParticleConfig::startSizeVariance, &ParticleConfig::endSize,
                            &ParticleConfig::endSizeVariance})
        ps->config.*size = design.*size / parent()->scale();
}

} // namespace game::ui
