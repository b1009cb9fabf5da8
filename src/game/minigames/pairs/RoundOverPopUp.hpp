/*
 * Shows how a finished level went, with a heading, the coins earned and the buttons that fit the
 * mode and the level.
 */
#pragma once

#include "game/minigames/RoundResult.hpp"
#include "game/minigames/pairs/Rules.hpp"
#include "game/utils/AdController.hpp"
#include "game/utils/LocalStorage.hpp"

namespace game::minigames::pairs {

/// The end of a level of memory pairs. Each mode keeps one best score a level, whatever the difficulty.
class RoundOverPopUp : public RoundResult {
public:
    // These ids tell the receiver of the choice which button was pressed.
    static constexpr const char* nextLevel = "nextLevel";
    static constexpr const char* difficulty = "difficulty";

    RoundOverPopUp(int finishedLevel, OnSelected afterChoosing, int roundScore, bool wasLastLevel, bool inArcadeMode)
        : RoundResult(roundScore, std::move(afterChoosing)), level(finishedLevel), isLastLevel(wasLastLevel),
          arcadeMode(inArcadeMode) {
        // Opening waits for the constructor's body, when the fields that `createContent` reads are
        // set.
        open(utils::AdController::AD_AFTER_PAIRS);
    }

protected:
    void createContent() override {
        const bool isHighscore = storage->isPairsHighscore(level, score, arcadeMode);
        addHeading(isHighscore, storage->oldBestPairsScore);
        addCoins(coinsFor(score));
        // After the last level there is nothing to go on to.
        if (!isLastLevel)
            addButton("Next Level", nextLevel);
        // Arcade rules follow from the level alone, so a difficulty would change nothing there.
        if (!arcadeMode)
            addButton("Change difficulty", difficulty);
        addButton("Back to menu", menu);
    }

private:
    int level;
    bool isLastLevel;
    bool arcadeMode;
};

} // namespace game::minigames::pairs
