#pragma once

#include "game/ui/ProgressBar.hpp"

namespace game::screens::play {

/// What the play screen shows while its scene loads.
class LoadingView : public Sprite {
public:
    LoadingView(int wid, int hei);

    const Ref<ui::ProgressBar> bar;
};

} // namespace game::screens::play
