#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite3D.hpp"

namespace runtime::controls {
class SkinnedButton;
}

namespace game::ui {

class GoldenCycle;

/// The large menu button. Its type, one of the `BTN_TYPE_` ids of `Config`, gives its size and its look. A click is
/// reported when the skin has flashed, or at once when the button is locked.
class MainMenuButton : public Sprite3D {
public:
    bool locked;
    /// Also the button's name.
    std::string id;
    std::string icoName;

    /// `txt` is HTML with the classes of the label style sheet. `auxIcoName` is the padlock of a locked difficulty.
    MainMenuButton(int posX, int posY, std::string txt, Callback<MainMenuButton*> onSelected, std::string id,
                   const std::string& buttonType = "regular", bool locked = false, std::string icoName = {},
                   const std::string& auxIcoName = {});

    void setLabel(std::string txt);

    /// Lets a locked button flash when pressed, and gives the daily-reward button its golden cycle.
    void unlock();

    /// Ends the daily-reward button's golden cycle, and with it every running tween. On any other it does nothing.
    void inOutTransition();

    /// Stops listening for clicks.
    void clean();

private:
    void onTriggered();
    void startGoldenCycle();

    Callback<MainMenuButton*> onSelected_;
    Ref<runtime::controls::SkinnedButton> button_;
    Ref<GoldenCycle> goldenCycle_;
};

} // namespace game::ui
