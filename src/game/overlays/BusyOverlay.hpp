#pragma once

#include "game/ScreenBase.hpp"
#include "runtime/motion/IntervalTimer.hpp"

namespace game::overlays {

/// Covers the screen with a turning glyph until it is removed. The back key keeps its meaning.
class BusyOverlay : public ScreenBase {
public:
    BusyOverlay();

private:
    void cleanUp() override;

    Ref<TextField> busyCursor;
    IntervalTimer timer;
};

} // namespace game::overlays
