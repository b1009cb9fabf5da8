/*
 * Builds the description of the level about to be played from the player's choice, the campaign's
 * record and the running mode of the program. The choice passes through shared state: mode and
 * difficulty are first settled in Root, then turned into rules, and the difficulty the rules
 * arrive at is written back.
 */
#include "game/screens/play/Level.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/screens/play/Progress.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"

namespace game::screens::play {
namespace {

constexpr int debugScene = 3;
constexpr int cheatScene = 1;
constexpr int cheatSeconds = 99999;

} // namespace

Level Level::takeChosen() {
    const Root* root = Root::inst;
    const bool campaign = Config::inst->levelsMapMode;
    const bool embedded = root->gameInsideConfigurator || root->gameInsideTester;
    // Looked up only in the campaign proper, and null as well when the map level is out of range.
    vo::LevelVO* record = campaign && !embedded ? recordOf(Root::CURRENT_MAP_LEVEL) : nullptr;
    if (record) {
        Root::GAME_PLAY_MODE = record->playmode;
        Root::DIFFICULTY = record->difficulty;
    }
    // These overrides come after the record's values, and the debug one last, so that it wins over
    // both.
    if (root->gameInsideConfigurator)
        Root::DIFFICULTY = Root::DIFFICULTY_NORMAL;
    if (root->debugMode) {
        Root::GAME_PLAY_MODE = Root::GAME_MODE_RANDOM;
        Root::DIFFICULTY = Root::DIFFICULTY_HARD;
    }

    Level level{Rules::of(Root::GAME_PLAY_MODE, Root::DIFFICULTY, Root::TRAINING_MODE)};
    // Practice and bonus levels come out as easy, whatever was chosen.
    Root::DIFFICULTY = level.difficulty;
    level.level_vo = record;
    level.useTorvale = root->useTorvale && Engine::ONLINE && root->torv->loggedIn() && root->storage->torvaleOptIn();
    level.count = campaign ? root->numAutoLevels : root->num_levels;
    level.currentLevel = root->currentLevel();
    const int scene = root->cheatMode ? cheatScene : root->debugMode ? debugScene : level.currentLevel;
    // Scenes repeat when there are more levels than scenes: with 20, level index 23 shows scene 3.
    // The lower bound of 1 avoids a division by zero.
    level.currentLevelScene = scene % std::max(root->num_levels, 1);
    if (root->cheatMode)
        level.seconds2findAll = cheatSeconds;
    return level;
}

void Level::logState(const std::string& state) const {
    log(fmt::format("Game {} {} {}", state, currentLevel + 1, trainingMode ? "training" : difficulty + " " + gameMode));
}

} // namespace game::screens::play
