#pragma once

#include "game/ui/Thumbnail.hpp"

namespace game::ui {

/// A wallpaper in the grid: its scene in a frame, under a padlock until it is unlocked.
class WallpaperButton : public Thumbnail {
public:
    static constexpr std::string_view STATE_AVAILABLE = "available";
    static constexpr std::string_view STATE_FREE = "free";
    static constexpr std::string_view STATE_LOCKED = "locked";

    WallpaperButton(int size, int idx, std::string_view state, Callback<WallpaperButton*> onSelected,
                    double scaleFactor);

    const std::string& state() const { return state_; }
    void setState(std::string_view state);

private:
    void onTapped() override { onSelected_(this); }

    std::string state_;
    Callback<WallpaperButton*> onSelected_;
    Ref<Image> padlock_;
    Ref<Image> freeBadge_;
};

} // namespace game::ui
