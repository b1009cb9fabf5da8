#pragma once

#include "game/ui/buttondrawer/IconButton.hpp"

namespace game::ui::buttondrawer {

/// Switches the music on and off.
class MusicButton : public IconButton {
public:
    MusicButton(double width, double height);
};

} // namespace game::ui::buttondrawer
