#pragma once

#include "game/hub/NavigationEvents.hpp"
#include "game/screens/ChoiceScreen.hpp"

namespace game::screens {

/// The free-play choice of how hard the levels are, or practice.
class GameDifficulty : public ChoiceScreen {
public:
    static constexpr std::string_view DIFFICULTY_SELECTED = navigation::difficultySelected;

    GameDifficulty();

private:
    bool isLocked(const std::string& id) const override;
    void unlock(const std::string& id) override;
    void act(const std::string& id) override;
};

} // namespace game::screens
