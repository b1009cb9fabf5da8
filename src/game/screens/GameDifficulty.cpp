#include "game/screens/GameDifficulty.hpp"

#include "game/Root.hpp"
#include "game/overlays/TokensGenericUnlock.hpp"
#include "game/utils/LocalStorage.hpp"

namespace game::screens {

namespace {

constexpr const char* practice = "training";

constexpr ChoiceScreen::Choice difficulties[]{
    {Root::DIFFICULTY_EASY, "<h1>Casual</h1><p>No time limit\nNo bonus rounds</p>", "diff_easy"},
    {Root::DIFFICULTY_NORMAL, "<h1>Normal</h1><p>Limited time\nExciting bonus rounds</p>", "diff_normal", "lock100",
     "Normal", 100},
    {Root::DIFFICULTY_HARD, "<h1>Challenging</h1><p>1.5x points\nRotated items and missing letters</p>", "diff_hard",
     "lock200", "Challenging", 200},
    {practice, "<h1>Practice Mode</h1><p>Hidden items are highlighted\nLearn names and placement of items</p>",
     "diff_practice", "lock200", "Practise", 200}};

} // namespace

GameDifficulty::GameDifficulty()
    : ChoiceScreen({.pageID = "difficulty",
                    .screenView = "dificultySelect",
                    .top = 0.23,
                    .menuHeightRatio = 0.75,
                    .choices = difficulties,
                    .unlockType = overlays::TokensGenericUnlock::UNLOCK_DIFFICULTY,
                    .offerTitle = "Unlock difficulty level",
                    .questionEnd = " difficulty?",
                    .offerScreenName = "game difficulty"}) {}

bool GameDifficulty::isLocked(const std::string& id) const {
    return storage->isDifficultyLocked(id);
}

void GameDifficulty::unlock(const std::string& id) {
    storage->unlockDifficulty(id);
}

void GameDifficulty::act(const std::string& id) {
    if (id == back)
        return rootInst->navigateBack();

    trackEvent("dificultySelected", id);
    if (id == practice)
        dispatchEventWith(navigation::playGame, true, true);
    else
        dispatchEventWith(DIFFICULTY_SELECTED, true, id);
}

} // namespace game::screens
