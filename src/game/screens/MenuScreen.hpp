#pragma once

#include "game/ScreenBase.hpp"
#include "runtime/display/Sprite3D.hpp"
#include "runtime/motion/Timeline.hpp"

#include <vector>

namespace game::ui {
class TokensButton;
}

namespace game::screens {

/// Base of the menu-like screens: the metrics of a stack of buttons, the coin button, a layer that leans with the
/// device, and an entrance that is played backwards to leave.
class MenuScreen : public ScreenBase {
public:
    /// The stack has `menuBtnCount` buttons and takes `menuHeightRatio` of the screen's height.
    explicit MenuScreen(int menuBtnCount = -1, double menuHeightRatio = -1);
    ~MenuScreen() override;

protected:
    void offset3DTransformClip() override;
    /// Covers the screen with the partner's start screen, which leads on to the hub's current level.
    virtual void attachTorvLoginPrompt();
    /// Disposes of the children, and of the textures that were drawn for them.
    void cleanUp() override;
    virtual void showCoinsInfo();
    void applyRotation() override;

    /// Makes `anim` of these tweens, whose durations count frames, and starts it. It survives `stopAllTweens`.
    void playEntrance(const std::vector<Tween>& tweens);
    /// Plays `anim` backwards and then calls `navigate`. Of several choices made meanwhile, the last counts.
    void leave(Callback<> navigate);

    /// Starts a level, by way of the partner's start screen for a player who has opted in and is not logged in.
    void startLevel(int level);

    int margin = static_cast<int>(wid * 0.05);
    int contentWid = wid - 2 * margin;
    int menuHeight;
    int menuMargin = static_cast<int>(contentWid * 0.04);
    /// The gap above, between and below the buttons.
    int hMargin = static_cast<int>(menuHeight * 0.02);
    int btnHeight;
    int btnWidth = contentWid - 2 * menuMargin;
    int btnXpos = margin + menuMargin;

    /// Null on the pages without one, and while coins are off.
    Ref<ui::TokensButton> coins_btn;
    /// The screen makes and adds it before the tilt starts.
    Ref<Sprite3D> buttonLevel;
    Timeline anim;

private:
    bool showsCoinButton() const;
};

} // namespace game::screens
