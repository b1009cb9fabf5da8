#include "game/screens/GamePlayMode.hpp"

#include "game/Root.hpp"
#include "game/overlays/TokensGenericUnlock.hpp"
#include "game/utils/LocalStorage.hpp"

namespace game::screens {

namespace {

constexpr ChoiceScreen::Choice playModes[]{
    {Root::GAME_MODE_NORMAL, "<h2>Find by Picture</h2><span class='sub'>100 points</span>", "findByPic"},
    {Root::GAME_MODE_SILHOUETTE, "<h2>Find by Silhouette</h2><span class='sub'>150 points</span>", "findBySil",
     "lock100", "Find by Silhouette", 100},
    {Root::GAME_MODE_TEXT, "<h2>Find by Word</h2><span class='sub'>150 points</span>", "findByWord", "lock100",
     "Find by Word", 100},
    {Root::GAME_MODE_RANDOM, "<h2>Find by Random</h2><span class='sub'>200 points</span>", "findByRand", "lock200",
     "Find by Random", 200}};

} // namespace

GamePlayMode::GamePlayMode()
    : ChoiceScreen({.pageID = "playMode",
                    .screenView = "playModeSelect",
                    .top = 0.3,
                    .menuHeightRatio = 0.66,
                    .choices = playModes,
                    .unlockType = overlays::TokensGenericUnlock::UNLOCK_PLAY_MODES,
                    .offerTitle = "Unlock play mode",
                    .questionEnd = "?",
                    .offerScreenName = "game mode"}) {}

bool GamePlayMode::isLocked(const std::string& id) const {
    return storage->isPlayModeLocked(id);
}

void GamePlayMode::unlock(const std::string& id) {
    storage->unlockGameMode(id);
}

void GamePlayMode::act(const std::string& id) {
    trackEvent("gamePlayModeSelected", id);
    if (id == back)
        rootInst->navigateBack();
    else
        dispatchEventWith(GAME_PLAY_MODE_SELECTED, true, id);
}

} // namespace game::screens
