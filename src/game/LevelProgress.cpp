/*
 * Holds the campaign and the free-play counters in memory and passes changes on to storage. Most
 * methods branch on `singleGame`, which decides between the main store and the selected set's
 * record. `updateLevels` reads the counters first, because `initMapLevels` then checks the
 * player's level against the campaign it loads or generates.
 */
#include "game/LevelProgress.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "game/vo/AutoLevelSettings.hpp"
#include "runtime/assets/AssetManager.hpp"

#include <pugixml.hpp>

namespace game {
namespace {

bundles::BundlesManager& artSets() {
    return *bundles::BundlesManager::getInstance();
}

utils::LocalStorage& mainStore() {
    return *utils::LocalStorage::getInstance();
}

} // namespace

void LevelProgress::initMapLevels() {
    mapLevels = artSets().singleGame ? mainStore().mapLevels() : artSets().selectedBundle->mapLevels;
    if (mapLevels.empty())
        generateCampaign();
    numAutoLevels = static_cast<int>(mapLevels.size());
    // The stored level may lie beyond the end of the campaign: level 50 of a campaign with 40
    // levels becomes 39, the last index.
    if (playerMapLevel >= numAutoLevels)
        savePlayerMapLevel(numAutoLevels - 1);
    // A last level marked as played but without a score is the sign of such a save.
    if (mapLevels.back().played && mapLevels.back().highScore == 0)
        repairOldSave();
}

void LevelProgress::generateCampaign() {
    using vo::AutoLevelSettings;
    AutoLevelSettings::initialise();
    // `numAutoLevels` must be at least 1 here, since `front` below and `back` in `initMapLevels`
    // need an element.
    for (int level = 0; level < numAutoLevels; ++level)
        mapLevels.emplace_back(level, AutoLevelSettings::modes[level], AutoLevelSettings::difficulties[level]);
    mapLevels.front().locked = false;
}

/// An earlier version marked the levels ahead of the player as played.
void LevelProgress::repairOldSave() {
    log("Old version of SO. Fixing....");
    // With the player at level 5 of 40, levels 5 to 39 lose the mark. Level 5 then gets it back if
    // it has a score or cannot be played again.
    for (int level = playerMapLevel; level < numAutoLevels; ++level)
        mapLevels[level].played = false;
    vo::LevelVO& reached = mapLevels[playerMapLevel];
    reached.played = reached.highScore > 0 || !reached.canPlayAgain;
    saveMapLevels();
}

void LevelProgress::saveMapLevels() {
    if (artSets().singleGame) {
        mainStore().saveMapLevels();
    } else {
        artSets().saveMapLevels(mapLevels);
    }
}

// A stored -1 means that no value has been set yet. With coins on and 5 free levels both counters
// start at 4, the last free index. Without coins everything is unlocked, which takes `num_levels`,
// so `getNumLevels` has to run earlier.
void LevelProgress::updateLevelVars() {
    useCoins = Engine::isFreeGame;
    const int lastFreeLevel = Config::inst->num_free_levels - 1;
    const runtime::storage::Transaction together;
    if (mainStore().levelsPlayed == -1)
        mainStore().saveLevelsPlayed(useCoins ? lastFreeLevel : 0);
    if (mainStore().levelsUnlocked == -1)
        mainStore().saveLevelsUnlocked(useCoins ? lastFreeLevel : num_levels);
    levelsPlayed = mainStore().levelsPlayed;
    levelsUnlocked = mainStore().levelsUnlocked;
}

void LevelProgress::updateLevels() {
    const bool single = artSets().singleGame;
    playerMapLevel = single ? mainStore().playerMapLevel : artSets().playerMapLevel();
    // After a reset the main store reports -1 for both.
    levelsPlayed = single ? std::max(mainStore().levelsPlayed, 0) : artSets().levelsPlayed();
    levelsUnlocked = single ? std::max(mainStore().levelsUnlocked, 0) : artSets().levelsUnlocked();
}

void LevelProgress::saveLevelsPlayed(int count) {
    levelsPlayed = count;
    if (artSets().singleGame)
        mainStore().saveLevelsPlayed(count);
    else
        artSets().setLevelsPlayed(count);
}

void LevelProgress::saveLevelsUnlocked(int count) {
    levelsUnlocked = count;
    if (artSets().singleGame)
        mainStore().saveLevelsUnlocked(count);
    else
        artSets().setLevelsUnlocked(count);
}

// With one art set the player only moves forward: from level 5, a call with 5 or less changes
// nothing. With several, any valid index is accepted, even a lower one, and the counters are then
// read again from the record.
void LevelProgress::advancePlayerLevel(int level) {
    const int lowest = artSets().singleGame ? playerMapLevel + 1 : 0;
    if (level >= lowest && level < numAutoLevels)
        savePlayerMapLevel(level);
    if (!artSets().singleGame)
        updateLevels();
}

void LevelProgress::savePlayerMapLevel(int level) {
    playerMapLevel = level;
    if (artSets().singleGame)
        mainStore().savePlayerLevel(level);
    else
        artSets().setPlayerMapLevel(level);
}

// Missing scene data leaves an empty node without children, so the count is 0.
void LevelProgress::getNumLevels() {
    const auto sceneData = Engine::inst->assets->getXml("sceneData");
    const auto scenes = (sceneData ? sceneData->document_element() : pugi::xml_node()).children("scene");
    num_levels = static_cast<int>(std::distance(scenes.begin(), scenes.end()));
}

} // namespace game
