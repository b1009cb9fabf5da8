#include "game/screens/play/Progress.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/screens/map/MapArrival.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/storage/Transaction.hpp"

#include <algorithm>

namespace game::screens::play {
namespace {

using map::MapArrival;

/// Takes the player past a won campaign level, unless they are past it already. The map then shows the walk.
void advanceOnMap(const Level& level) {
    if (level.isLast() || Root::inst->playerMapLevel > level.currentLevel)
        return;
    Root::inst->advancePlayerLevel(level.currentLevel + 1);
    MapArrival::useShowPlayerProgress = true;
}

} // namespace

vo::LevelVO* recordOf(int level) {
    auto& records = Root::inst->mapLevels;
    return level >= 0 && level < std::ssize(records) ? &records[level] : nullptr;
}

bool isLocked(int level) {
    return Engine::isFreeGame && level > Root::inst->levelsUnlocked;
}

void openNextLevel(const Level& level) {
    Root* root = Root::inst;
    const int next = level.currentLevel + 1;
    if (Config::inst->levelsMapMode || level.isLast() || isLocked(next))
        return;
    const runtime::storage::Transaction together;
    if (root->levelsUnlocked < next)
        root->saveLevelsUnlocked(next);
    if (root->levelsPlayed < next)
        root->saveLevelsPlayed(next);
}

namespace {

void recordPlay(const Level& level, bool won, int stars) {
    vo::LevelVO* record = level.level_vo;
    if (!record)
        return;
    record->played = record->played || won;
    if (level.bonusTrainingMode)
        record->canPlayAgain = false;
    else
        record->stars = stars;
    // A player who leaves before the result must find the map moved on all the same.
    if (won)
        advanceOnMap(level);
}

/// Reads the best score, then stores the better of it and this one. A win stored before its bonus round has set the
/// best already: the attempt has a new best when it ends on the best and beats the one before it.
void recordBest(LevelResult& result, const LevelResult* earlier) {
    vo::LevelVO* record = Config::inst->levelsMapMode ? recordOf(result.level) : nullptr;
    if (record && record->playmode == Root::GAME_MODE_BONUS)
        return;
    utils::LocalStorage& storage = *utils::LocalStorage::getInstance();
    const int best = record ? record->highScore : storage.bestScore(result.level);
    result.bestBefore = earlier ? earlier->bestBefore : best;
    result.highScore = std::max(best, result.score);
    result.isHighScore = result.score == result.highScore && result.score > result.bestBefore;
    if (!record) {
        if (result.highScore > best)
            storage.saveBestScore(result.level, result.highScore);
        return;
    }
    record->score = result.score;
    record->highScore = result.highScore;
    record->highStars = std::max(record->highStars, record->stars);
}

} // namespace

LevelResult storeOutcome(const Level& level, bool won, int stars, int score, const LevelResult* earlier) {
    Root& root = *Root::inst;
    const int paid = earlier ? earlier->coinsEarned : 0;
    // A score that has fallen since takes back no coins.
    LevelResult result{.level = level.currentLevel,
                       .score = score,
                       .won = won,
                       .coinsEarned = std::max(Engine::isFreeGame ? coinsFor(score) : 0, paid),
                       .balanceBefore = earlier ? earlier->balanceBefore : Root::numTokens()};
    root.wallet().award(result.coinsEarned - paid, [&] {
        if (!level.trainingMode)
            recordPlay(level, won, stars);
        recordBest(result, earlier);
        root.saveMapLevels();
    });
    return result;
}

std::string_view advanceAfter(const Level& level, bool won) {
    if (Config::inst->levelsMapMode) {
        if (won)
            advanceOnMap(level);
        MapArrival::useStoredPos = !MapArrival::useShowPlayerProgress;
        return won && level.isLast() ? navigation::complete : navigation::levels;
    }
    if (!won)
        return navigation::gameRestart;
    if (level.isLast())
        return navigation::complete;
    openNextLevel(level);
    return isLocked(level.currentLevel + 1) ? navigation::levels : navigation::nextLevel;
}

std::string_view wayOut() {
    if (!Config::inst->levelsMapMode || Root::inst->gameInsideTester)
        return navigation::mainMenu;
    // A level left in its bonus round has been won, and the map shows the player moving on.
    MapArrival::useStoredPos = !MapArrival::useShowPlayerProgress;
    return navigation::levels;
}

} // namespace game::screens::play
