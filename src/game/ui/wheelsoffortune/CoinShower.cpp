#include "game/ui/wheelsoffortune/CoinShower.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ui/CoinLook.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::ui::wheelsoffortune {

namespace {

/// In design pixels, so that no coin is seen to appear.
constexpr double heightAboveScreen = 28;

int capacityFor(int prize) {
    switch (prize) {
    case 200:
        return 500;
    case 100:
        return 300;
    case 50:
        return 200;
    default:
        return 150;
    }
}

} // namespace

CoinShower::CoinShower(int prize)
    : ParticleSystem(*Config::getInstance()->psWOFShower, Engine::inst->assets->getTexture(CoinLook::current().still)) {
    const double halfWidth = Engine::inst->wid / 2.0;
    scaleSizes(Engine::SCALE);
    // The coins fall through the screen in the same time whatever its size.
    config.speed *= Engine::SCALE;
    config.speedVariance *= Engine::SCALE;
    config.gravity = config.gravity * Engine::SCALE;
    config.capacity = capacityFor(prize);
    config.emitterVariance.x = halfWidth;
    emitter = {halfWidth, -heightAboveScreen * Engine::SCALE};

    on(Event::complete, {this, [this] { removeFromParent(true); }});
    scheduler().add(this).survivesStopAll();
    start();
}

} // namespace game::ui::wheelsoffortune
