#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite3D.hpp"

namespace game::ui::buttondrawer {

/// A half-transparent tray that spreads its buttons evenly. Its position is that of the middle of its top edge.
class ButtonDrawer : public Sprite3D {
public:
    ButtonDrawer(double width, double height);

    void addButton(Node* button);

private:
    double _width;
    double _height;
    std::vector<Ref<Node>> _buttons;
};

} // namespace game::ui::buttondrawer
