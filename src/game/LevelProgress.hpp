#pragma once

#include "game/PerGame.hpp"
#include "game/vo/LevelVO.hpp"

#include <vector>

namespace game {

/// The part of `Root` that knows how far the player has come in the selected art set. With one art set this is kept
/// in the main store, with several in the set's record. Every change is stored at once.
class LevelProgress {
public:
    /// The score of the level being played.
    static inline int& GAME_SCORE = perGame<int>(0);

    /// The campaign, by level index. Whoever changes a record calls `saveMapLevels`.
    std::vector<vo::LevelVO> mapLevels;
    int numAutoLevels = 0;
    /// The campaign level that the player has reached.
    int playerMapLevel = 0;

    /// Free play: the highest level that may be played, and the highest that is unlocked.
    int levelsPlayed = 0;
    int levelsUnlocked = 0;
    /// The scenes of the art set, which are the levels of free play.
    int num_levels = 0;

    /// Coins and locks are on.
    bool useCoins = true;

    /// Loads the campaign, or generates it. It needs the counters, so `updateLevels` comes first.
    void initMapLevels();
    void saveMapLevels();
    /// Reads the three counters again.
    void updateLevels();
    void saveLevelsPlayed(int count);
    void saveLevelsUnlocked(int count);
    void advancePlayerLevel(int level);
    /// Counts the scenes into `num_levels`.
    void getNumLevels();
    void resetScore() { GAME_SCORE = 0; }

protected:
    /// Gives the free-play counters their first values, once the configuration has been read.
    void updateLevelVars();

private:
    void generateCampaign();
    void repairOldSave();
    void savePlayerMapLevel(int level);
};

} // namespace game
