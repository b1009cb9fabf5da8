#pragma once

#include "game/torv/BettingScreen.hpp"
#include "runtime/text/TextFormat.hpp"

namespace game::torv {

/// The result of a bet. It counts the win into the bank, then the charm bonus, then the coins of a level-up.
class GameOverWonTorv : public BettingScreen {
public:
    GameOverWonTorv();

private:
    void close() override;

    void addTexts();
    TextField* addLine(const std::string& text, const TextFormat& format, double spacing = 1.3);
    void addButtons();

    void countWin();
    void countCharmBonus();
    void showLevelUp();

    void betAgain();
    void betLater();
    void playNextLevel();
    void spendWinnings();

    unsigned won_;
    unsigned tickets_;
    Ref<Counter> winCounter_;
    Ref<TextField> charmBonus_;
};

} // namespace game::torv
