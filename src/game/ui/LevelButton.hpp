#pragma once

#include "game/ui/Thumbnail.hpp"

namespace game::ui {

/// A free-play level in the grid: its scene and its number, with a padlock or a coin while it cannot be played.
class LevelButton : public Thumbnail {
public:
    static constexpr std::string_view STATE_UNLOCKED_PLAYED = "unlockedPlayed";
    static constexpr std::string_view STATE_LOCKED_UNPLAYED = "lockedUnplayed";
    static constexpr std::string_view STATE_LOCKED = "locked";
    static constexpr std::string_view STATE_CAN_BE_UNLOCKED = "canBeUnlocked";

    /// `onSelected` gets the index and the state.
    LevelButton(int size, int idx, std::string_view state, Callback<int, std::string_view> onSelected,
                double scaleFactor);

private:
    void addNumber(bool locked);
    void onTapped() override { onSelected_(idx, state_); }

    std::string state_;
    Callback<int, std::string_view> onSelected_;
};

} // namespace game::ui
