#include "game/ui/StarParticle.hpp"

#include "game/Engine.hpp"
#include "game/utils/Chance.hpp"
#include "runtime/assets/AssetManager.hpp"

namespace game::ui {

namespace {

/// Between the three fountains, in design pixels.
constexpr double fountainDistance = 120;
constexpr double burnSeconds = 0.2;
constexpr double flare = 1.5;
/// The scale that a burning spark loses in a second.
constexpr double burnRate = 2;

} // namespace

StarParticle::StarParticle() : Image(Engine::inst->assets->getTexture("star_particle")), gravity_(10 * Engine::SCALE) {
    alignPivot();
    setVisible(false);
}

void StarParticle::setEnabled(bool enabled) {
    setVisible(enabled);
    if (!enabled)
        return;

    _ttl = randomBetween(0.5, 2);
    setColor(0xFFFF80 + randomBelow(0x80));
    // The left fountain has twice the sparks of each of the others.
    constexpr int fountains[] = {-1, -1, 0, 1};
    setPosition(fountains[randomBelow(std::size(fountains))] * fountainDistance * Engine::SCALE, 0);
    setScale(randomBetween(0.2, 1) * Engine::SCALE);
    speed_.y = -randomBetween(10, 810) * Engine::SCALE;
    speed_.x = randomBetween(-50, 50) * Engine::SCALE;
    rotationSpeed_ = randomBetween(-10, 10);
    burning_ = false;
}

void StarParticle::advanceTime(double seconds) {
    if (!enabled())
        return;

    _ttl -= seconds;
    if (!burning_ && _ttl < burnSeconds) {
        burning_ = true;
        setColor(0xFFFFFF);
        setScale(scale() * flare);
    }
    if (_ttl < 0)
        return setEnabled(false);

    speed_.y += gravity_ * seconds;
    setPosition(position() + speed_ * seconds);
    setRotation(rotation() + rotationSpeed_ * seconds);
    if (burning_)
        setScale(scale() - burnRate * seconds);
    if (scale() <= 0)
        setEnabled(false);
}

} // namespace game::ui
