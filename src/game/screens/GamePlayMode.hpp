#pragma once

#include "game/hub/NavigationEvents.hpp"
#include "game/screens/ChoiceScreen.hpp"

namespace game::screens {

/// The free-play choice of how the items to find are shown.
class GamePlayMode : public ChoiceScreen {
public:
    static constexpr std::string_view GAME_PLAY_MODE_SELECTED = navigation::gamePlayModeSelected;

    GamePlayMode();

private:
    bool isLocked(const std::string& id) const override;
    void unlock(const std::string& id) override;
    void act(const std::string& id) override;
};

} // namespace game::screens
