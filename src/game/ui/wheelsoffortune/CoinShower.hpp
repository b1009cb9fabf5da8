#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/ParticleSystem.hpp"

namespace game::ui::wheelsoffortune {

/// Coins that rain over the whole screen until they are stopped; the larger the prize, the more.
class CoinShower : public ParticleSystem {
public:
    explicit CoinShower(int prize);
};

} // namespace game::ui::wheelsoffortune
