#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite3D.hpp"

namespace runtime::controls {
class SkinnedButton;
}

namespace game::ui {

/// The plain text button of dialogs and panels. Its label may hold inline HTML.
class MenuButton : public Sprite3D {
public:
    /// Handed to the callback.
    std::string id;

    /// A `fontsize` of 0 gives a small label. The callback may leave out its argument.
    MenuButton(int wid, int hei, std::string txt, double fontsize, Callback<const std::string&> onSelected,
               bool showCoinsIcon = false, bool canClickOnlyOnce = false, bool torvColor = false);

    /// A disabled button is half transparent and ignores clicks.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    void setLabel(std::string txt);

    /// Stops listening for clicks.
    void clean();

private:
    void onTriggered();

    Callback<const std::string&> onSelected_;
    bool canClickOnlyOnce_;
    bool _enabled = true;
    Ref<runtime::controls::SkinnedButton> button_;
};

} // namespace game::ui
