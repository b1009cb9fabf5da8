#pragma once

#include "game/minigames/MiniGameScreen.hpp"
#include "game/minigames/pairs/Rules.hpp"

namespace game::ui {
class ProgressBar;
}

namespace game::minigames::pairs {

class PlayingField;

/// Memory pairs. Each level is a scene of the art set, whose items are the pictures on the cards.
class PairsGame : public MiniGameScreen {
public:
    PairsGame();
    ~PairsGame() override;

    void destroy() override;

protected:
    void onAddedToStage() override;

private:
    void addProgressBar();
    void loadLevel();
    void onProgress(double ratio);
    void onLevelLoaded();
    void showBackground();

    void showPlayModeMenu();
    void showDifficultyMenu();
    void onPlayModeSelected(const std::string& mode);
    void onDifficultySelected(const std::string& chosen);

    void showField();
    void onFieldLeft();
    void onRoundComplete(bool isLast, int score);
    void onRoundOverSelected(const std::string& action);

    /// It only grows: changing the mode or the difficulty keeps it.
    int currentLevel = 0;
    std::string playMode = PLAYMODE_ARCADE;
    std::string difficulty = DIFFICULTY_NORMAL;
    /// What is loading is a next level, which is dealt without a menu.
    bool nextLevel = false;

    /// From the bottom up.
    Ref<Sprite> backgroundLayer_;
    Ref<Sprite> menuLayer_;
    Ref<Sprite> fieldLayer_;
    Ref<Sprite> scoreLayer_;
    Ref<Sprite> uiLayer_;
    Ref<ui::ProgressBar> progressBar_;
    /// Serves level after level, until the back key takes it away.
    Ref<PlayingField> playField;
};

} // namespace game::minigames::pairs
