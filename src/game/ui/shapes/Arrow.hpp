#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"

namespace game::ui::shapes {

/// A broad arrow that points up.
class Arrow : public Image {
public:
    explicit Arrow(Color color = 0xFFFFFF);
};

} // namespace game::ui::shapes
