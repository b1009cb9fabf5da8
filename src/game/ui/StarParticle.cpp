#include "game/ui/StarParticle.hpp"

#include "game/Engine.hpp"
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

    _ttl = 0.5 + 1.5 * random();
    setColor(0xFFFF80 + static_cast<Color>(128 * random()));
    setPosition((std::trunc(4 * random() - 1) - 1) * fountainDistance * Engine::SCALE, 0);
    setScale((0.8 * random() + 0.2) * Engine::SCALE);
    speed_.y = (-10 - 800 * random()) * Engine::SCALE;
    speed_.x = (100 * random() - 50) * Engine::SCALE;
    rotationSpeed_ = 20 * random() - 10;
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
