#pragma once

#include "game/overlays/ResultOverlay.hpp"

namespace game::vo {
struct LevelVO;
}

namespace game::overlays {

/// The result of a level. It records the best score, credits the coins and leads on; the back key does nothing.
class GameOverOverlay : public ResultOverlay {
public:
    /// `a_callback` is told whether the level was won, when the player goes on or tries again.
    GameOverOverlay(Callback<bool> a_callback, Callback<> a_onMainMenu, int a_score, bool a_won = false,
                    int a_currentLevel = 0);

    /// The ads that follow a level.
    void showAds();
    void showAdd() { showCrossPromoAd(); }

protected:
    void createContent() override;
    void cleanUp() override;

private:
    void updateRecords();
    void addTitle();
    void addStars();
    void addScoreLine();
    void addCoins();
    void addButtons();
    void addButton(const std::string& label, int width, void (GameOverOverlay::*action)());
    void placeButton(ui::MenuButton* button, int width);
    void creditCoins();

    void goOn();
    void nextLevel();
    void goOnIfOpen();
    void showCompletion();
    void mainMenu();

    Callback<bool> callback;
    Callback<> onMainMenu;
    int score;
    bool won;
    int currentLevel;
    bool trainingMode;
    /// Null in free play.
    vo::LevelVO* level_vo = nullptr;
    bool isBonusLevel = false;
    bool isHighScore = false;
    int highScore = 0;
};

} // namespace game::overlays
