#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace game {

/// The entry object. Put on the stage's native layer, it starts the game, which ends when it is destroyed.
class EngineWrapper : public Sprite {
public:
    EngineWrapper();

private:
    void start();
};

} // namespace game
