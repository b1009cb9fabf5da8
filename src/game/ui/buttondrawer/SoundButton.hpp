#pragma once

#include "game/ui/buttondrawer/IconButton.hpp"

namespace game::ui::buttondrawer {

/// Switches the sound effects on and off.
class SoundButton : public IconButton {
public:
    SoundButton(double width, double height);
};

} // namespace game::ui::buttondrawer
