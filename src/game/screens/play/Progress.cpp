#include "game/screens/play/Progress.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/screens/map/MapArrival.hpp"
#include "runtime/storage/Transaction.hpp"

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
    auto& records = Root::inst->mapLevels_arr;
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

void recordOutcome(const Level& level, bool won, int stars) {
    const runtime::storage::Transaction together;
    if (vo::LevelVO* record = level.level_vo) {
        record->played = record->played || won;
        if (level.bonusTrainingMode) {
            // It cannot be played again, so a player who left before the result would be stranded on it.
            record->canPlayAgain = false;
            advanceOnMap(level);
        } else {
            record->stars = stars;
        }
    }
    Root::inst->saveMapLevels();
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
    MapArrival::useStoredPos = true;
    return navigation::levels;
}

} // namespace game::screens::play
