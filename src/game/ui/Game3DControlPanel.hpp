#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite3D.hpp"

namespace game::ui {

/// The bar that covers the item panel while a finished scene is shown in depth.
class Game3DControlPanel : public Sprite3D {
public:
    /// Takes only its size from the rectangle. "Continue" removes the bar and calls back.
    Game3DControlPanel(const Rect& ui_rect, Callback<> onContinue);

private:
    /// Adds a button to the left of the last one.
    void addButton(const std::string& label, int width, int height, double fontsize,
                   Callback<const std::string&> action);
    void addAdvice();

    int wid_;
    int hei_;
    int gap_;
    /// Where the room that is still free ends.
    int freeRight_ = wid_ - gap_;
};

} // namespace game::ui
