#pragma once

#include "game/Prelude.hpp"
#include "game/hub/Page.hpp"

#include <string>

namespace runtime::input {
struct KeyEvent;
}

namespace game::hub {

/// Switches the hub's screen: by page id, for the events of NavigationEvents.hpp, and for the back key.
class Navigation : public Owner {
public:
    explicit Navigation(Root& root);

    void showScene(Page page);
    void loadPageByID(const std::string& pageID);
    void rebuildScreen();
    void navigateBack();

    /// The campaign was chosen when play last began.
    bool inMapMode() const { return levelsMapMode; }

private:
    void listenToScreens();
    void listenToBackKey();
    void onKeyDown(KeyEvent& key);

    void onPlayGame(Event& event);
    void onDifficultySelected(Event& event);
    void onGamePlayModeSelected(Event& event);
    void onGameLevelSelected(Event& event);
    void onNextLevel();

    void askForDifficulty();
    void showLevelSelector();
    void abandonLevel();

    Root& root_;
    bool levelsMapMode = false;
    /// A choice counts only once the player has been led to it.
    bool takesDifficulty_ = false;
    bool takesPlayMode_ = false;
    bool takesLevel_ = false;
};

} // namespace game::hub
