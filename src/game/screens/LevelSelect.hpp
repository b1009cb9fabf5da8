#pragma once

#include "game/hub/NavigationEvents.hpp"
#include "game/screens/MenuScreen.hpp"

namespace game::screens {

/// The free-play level selector: a grid of the art set's scenes.
class LevelSelect : public MenuScreen {
public:
    static constexpr std::string_view GAME_LEVEL_SELECTED = navigation::gameLevelSelected;
    /// The page that was shown last in this run; -1 for none.
    static inline int& currentScreenIDX = perGame<int>(-1);

    LevelSelect();

private:
    void createGrid(double top);
    std::string_view stateOf(int level) const;
    void onLevelSelected(int level, std::string_view state);
    void offerLevel(int level);

    int levelsPlayed;
};

} // namespace game::screens
