#pragma once

#include "game/minigames/RoundResult.hpp"
#include "game/utils/AdController.hpp"
#include "game/utils/LocalStorage.hpp"

namespace game::minigames::match3 {

/// The end of a match-three round. With coins on, every point is a coin.
class RoundOverPopUp : public RoundResult {
public:
    static constexpr const char* playAgain = "playagain";

    RoundOverPopUp(int roundScore, OnSelected afterChoosing) : RoundResult(roundScore, std::move(afterChoosing)) {
        open(utils::AdController::AD_AFTER_MATCH3);
    }

    /// The board goes on settling after the pop-up has opened: what it scores then counts as well.
    void addPoints(int points) {
        score += points;
        storage->isMatch3Highscore(score);
        showScore(score > bestBefore_, bestBefore_);
        addEarnedCoins(points);
    }

protected:
    void createContent() override {
        const bool isHighscore = storage->isMatch3Highscore(score);
        bestBefore_ = storage->oldBestMatch3Score;
        addHeading(isHighscore, bestBefore_);
        addCoins(score);
        addButton("Play Again", playAgain);
        addButton("Back to menu", menu);
    }

private:
    int bestBefore_ = 0;
};

} // namespace game::minigames::match3
