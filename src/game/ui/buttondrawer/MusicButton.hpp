#pragma once

#include "game/ui/buttondrawer/IconToggle.hpp"

namespace game::ui::buttondrawer {

/// Switches the music on and off.
class MusicButton : public IconToggle {
public:
    MusicButton(double width, double height);
};

} // namespace game::ui::buttondrawer
