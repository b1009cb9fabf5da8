#pragma once

#include "game/screens/MenuScreen.hpp"

namespace game::ui {
class Sparkler;
}

namespace game::screens {

/// Celebrates the last level with a wall of scenes, fountains of stars and a word of thanks.
class CampaignComplete : public MenuScreen {
protected:
    void onAddedToStage() override;

private:
    void createWall();
    void lightWall();
    void createSparkler();
    void showThanks();
    /// Sends one picture of the wall flying, and goes on until none is left.
    void dropPicture();

    Ref<ui::Sparkler> sparkler_;
    std::vector<Ref<Sprite3D>> pictures_;
};

} // namespace game::screens
