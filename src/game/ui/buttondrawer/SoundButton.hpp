#pragma once

#include "game/ui/buttondrawer/IconToggle.hpp"

namespace game::ui::buttondrawer {

/// Switches the sound effects on and off.
class SoundButton : public IconToggle {
public:
    SoundButton(double width, double height);
};

} // namespace game::ui::buttondrawer
