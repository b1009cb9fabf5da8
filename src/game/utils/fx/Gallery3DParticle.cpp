/*
 * Drifts a speck in a straight line, fades it by a sine and shifts it by its depth, so that specks
 * at different depths slide against each other. `update` drives all of this and calls `respawn` at
 * the end of a life.
 */
#include "game/utils/fx/Gallery3DParticle.hpp"

#include "game/Engine.hpp"
#include "game/utils/Chance.hpp"
#include "runtime/assets/AssetManager.hpp"

namespace game::utils::fx {

namespace {

using std::numbers::pi;

constexpr Color tint = 0xFFFF8C;
constexpr double greatestDepth = 0.05;
constexpr double greatestSpeed = 20;

} // namespace

Gallery3DParticle::Gallery3DParticle() : Image(Engine::inst->assets->getTexture("particle")) {
    setColor(tint);
    setTouchable(false);
    respawn();
    // A random start within the life, so that specks made together do not pulse in step.
    phase_ = random() * pi;
    update(0, 0, 0);
}

void Gallery3DParticle::respawn() {
    phase_ = 0;
    depth_ = randomBetween(-greatestDepth, greatestDepth);
    phaseSpeed_ = randomBetween(0.1, 0.6);
    velocity_ = randomStep(randomBetween(0, greatestSpeed));
    place_ = {random() * Engine::inst->wid, random() * Engine::inst->hei};
    // Size follows depth: the scale runs from 0 at -0.05 to 0.3 at 0.05, times the engine's own.
    setScale((depth_ + greatestDepth) * 3 * Engine::SCALE);
}

void Gallery3DParticle::update(double dt, double xDisplace, double yDisplace) {
    phase_ += dt * phaseSpeed_;
    place_ = place_ + velocity_ * dt;
    setPosition(place_ + Point{xDisplace, yDisplace} * depth_);
    // The sine is 0 at both ends of a life, which hides the jump to a new place.
    setAlpha(std::sin(phase_));
    if (phase_ > pi)
        respawn();
}

} // namespace game::utils::fx
