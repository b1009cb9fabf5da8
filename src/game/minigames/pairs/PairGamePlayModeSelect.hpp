/*
 * Hands two choices to `PairsMenu`, and can hold a press back.
 */
#pragma once

#include "game/minigames/pairs/PairsMenu.hpp"
#include "game/minigames/pairs/Rules.hpp"

namespace game::minigames::pairs {

/// Arcade or classic.
class PairGamePlayModeSelect : public PairsMenu {
public:
    explicit PairGamePlayModeSelect(OnChosen onPlayModeSelected)
        : PairsMenu(modes, 120, std::move(onPlayModeSelected)) {}

protected:
    // While `gameInsideConfigurator` is set, a press stores no id and the menu stays. `close` is
    // not overridden, so going back is unaffected.
    void choose(const std::string& id) override {
        if (!gameInsideConfigurator)
            PairsMenu::choose(id);
    }

private:
    static constexpr Choice modes[]{
        {PLAYMODE_ARCADE, "arcade", "Arcade", "Play levels with increasing\ndifficulty", -1},
        {PLAYMODE_CLASSIC, "classic", "Classic", "Select one of three difficulty\nmodes", 1},
    };
};

} // namespace game::minigames::pairs
