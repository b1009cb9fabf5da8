#pragma once

#include "game/overlays/ResultOverlay.hpp"
#include "game/screens/play/Progress.hpp"

namespace game::vo {
struct LevelVO;
}

namespace game::overlays {

/// The result of a level, as the end of the level has stored it, and the ways on; the back key does nothing. Only
/// the video's coins are paid here.
class GameOverOverlay : public ResultOverlay {
public:
    using LevelResult = screens::play::LevelResult;

    /// `onContinue` is told whether the level was won, when the player goes on or tries again.
    GameOverOverlay(Callback<bool> onContinue, Callback<> toMainMenu, const LevelResult& result);

    /// The ads that follow a level.
    void showAds();
    void showAdd() { showCrossPromoAd(); }

protected:
    void createContent() override;
    void cleanUp() override;

private:
    void readRecord();
    void addTitle();
    void addStars();
    void addScoreLine();
    void addCoins();
    void addButtons();
    void addButton(const std::string& label, int width, void (GameOverOverlay::*action)());
    void placeButton(ui::MenuButton* button, int width);
    void countUpCoins();

    void goOn();
    void nextLevel();
    void goOnIfOpen();
    void showCompletion();
    void mainMenu();

    Callback<bool> callback;
    Callback<> onMainMenu;
    const LevelResult result_;
    int score;
    bool won;
    int currentLevel;
    bool trainingMode;
    /// Null in free play.
    vo::LevelVO* level_vo = nullptr;
    bool isBonusLevel = false;
};

} // namespace game::overlays
