#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::ui {
class MenuButton;
}

namespace game::overlays {

/// The pause menu of a level or, in its settings form, the menu of the campaign map. Whichever callback it ends with,
/// the caller removes it.
class InGameMenuOverlay : public Overlay {
public:
    explicit InGameMenuOverlay(Callback<> endGame, Callback<> resumeGame = {}, bool openSettings = false,
                               Callback<> openAvatars = {});

protected:
    void createContent() override;
    void playTransitionOut() override;
    void onReverseAnimComplete() override;
    void close() override { playTransitionOut(); }
    void cleanUp() override;

private:
    Ref<ui::MenuButton> addButton(const std::string& name, const std::string& label,
                                  void (InGameMenuOverlay::*action)());
    void switchMusic();
    void switchSound();
    void endGame();
    void changeAvatar();

    Callback<> onEndGame;
    Callback<> onResumeGame;
    bool showSettingsMenu;
    Callback<> onLoadAvatars;
    Ref<ui::MenuButton> musicBtn;
    Ref<ui::MenuButton> soundBtn;
    bool leaving_ = false;
};

} // namespace game::overlays
