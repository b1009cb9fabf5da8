#pragma once

#include "game/Engine.hpp"
#include "runtime/display/Quad.hpp"

namespace game::ui::form {

/// A band across the screen that by default only takes room.
class Spacer : public Quad {
public:
    explicit Spacer(unsigned height = 10, double opacity = 0, Color color = 0xFFFFFF)
        : Quad(Engine::inst->wid, height, color) {
        setAlpha(opacity);
    }
};

} // namespace game::ui::form
