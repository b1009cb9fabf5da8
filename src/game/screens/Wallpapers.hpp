#pragma once

#include "game/screens/MenuScreen.hpp"

namespace game::ui {
class WallpaperButton;
}

namespace game::screens {

/// The scenes as a collection of wallpapers. The unlocks live in the data that the maker's apps share, so that the
/// wallpaper app offers the same ones.
class Wallpapers : public MenuScreen {
public:
    /// The page of the grid, kept between visits; -1 until there have been several.
    static inline int& currentScreenIDX = perGame<int>(-1);
    /// From the first visit on, the gallery shows only `unlockedLevels`, and starts at `selectedWallpaper`.
    static inline bool& galleryLockedToWallpapers = perGame<bool>();
    static inline std::vector<int>& unlockedLevels = perGame<std::vector<int>>();
    static inline int& selectedWallpaper = perGame<int>();

    static bool isUnlocked(int id);

    Wallpapers();

private:
    void createGrid(double top);
    void createButtons();
    void showHelp();

    void onWallpaperSelected(ui::WallpaperButton* button);
    void offer(ui::WallpaperButton* button);
    /// False when the unlock could not be stored.
    bool unlock(int id);
};

} // namespace game::screens
