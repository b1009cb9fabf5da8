#pragma once

#include "game/ui/ProgressBar.hpp"

namespace game::screens::play {

/// What the play screen shows while its scene loads: the level's own thumbnail, dimmed, filling the screen, under a
/// bar in the theme.
class LoadingView : public Sprite {
public:
    LoadingView(int wid, int hei, int scene);

    const Ref<ui::ProgressBar> bar;

private:
    void addPicture(int wid, int hei, int scene);
};

} // namespace game::screens::play
