#pragma once

#include "game/Prelude.hpp"
#include "game/ui/Icons.hpp"
#include "runtime/display/Sprite3D.hpp"

namespace runtime::controls {
class SimpleButton;
}

namespace game::ui {

/// One glyph of the icon font with a black outline. Pressed, it darkens and moves right and down.
class IconButton : public Sprite3D {
public:
    /// Off, the button ignores clicks and looks the same.
    bool enabled = true;

    /// `label` is one of `icons`. With `add2GC` the pictures are handed to `Garbage`.
    IconButton(double fontsize, const std::string& label, Callback<> onSelected, bool add2GC = true);

    /// Lets go of both pictures.
    void destroy();

private:
    void onTriggered();

    Callback<> onSelected_;
    Ref<runtime::controls::SimpleButton> button_;
};

} // namespace game::ui
