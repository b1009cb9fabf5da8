#pragma once

#include "game/minigames/MiniGameScreen.hpp"
#include "runtime/motion/Animatable.hpp"

namespace game::ui {
class CoinCounter;
class ShadowTextField;
} // namespace game::ui

namespace game::minigames::match3 {

class Match3PlayField;
class RoundOverPopUp;

/// One round of match-three. With coins on only the coin pieces count, a point each; otherwise every run scores.
class Match3Game : public MiniGameScreen, public Animatable {
public:
    Match3Game();
    ~Match3Game() override;

    /// Null until the game's pictures have loaded.
    Ref<Match3PlayField> playfield;
    int score = 0;
    /// Where the coin pieces fly to.
    Point coinsScoreTargetPos;

    void advanceTime(double time) override;
    void addPoints(int amount);
    /// Puts a coin piece above everything but the pop-up.
    void addFlyingCoin(Node* coin);
    void gameover();
    void destroy() override;

protected:
    void onAddedToStage() override;
    void cleanUp() override;

private:
    void addCoinCounter(Point corner);
    void addScore(Point corner);
    /// A progress callback that takes the step a moment after the load has ended.
    Callback<double> whenLoaded(void (Match3Game::*step)());
    void startRound();
    void addShade();
    void showBackdrop();
    void onSelected(const std::string& action);

    int _bgLevelIndex = 0;
    std::optional<double> _oldFrameRate;
    Ref<ui::CoinCounter> _coins;
    Ref<ui::ShadowTextField> _score;
    Ref<Sprite> _scoreContainer;
    Weak<RoundOverPopUp> popUp_;
};

} // namespace game::minigames::match3
