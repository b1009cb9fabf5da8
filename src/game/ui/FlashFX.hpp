#pragma once

#include "game/Prelude.hpp"

namespace runtime::display {
class ColorMatrixFilter;
}

namespace game::ui {

/// Turns a node bright at once and lets it fade back. It replaces the node's filter, and lives while its tween runs.
class FlashFX : public runtime::core::Object {
public:
    /// At the end it stops the tweens of `mc`, and then calls `onFinished`. Levels and shifts run from -1 to 1.
    static void play(Node* mc, double duration = 0.6, double brightnessLevel = 0.9, Callback<> onFinished = {},
                     double hueShift = 0, double satShift = 0);

    FlashFX(Node* mc, double hueShift, double satShift);
    /// A flash whose tween was stopped does not leave the node bright.
    ~FlashFX() override;

    double brightness() const { return _brightness; }
    void setBrightness(double brightness);

private:
    Weak<Node> mc_;
    double hueShift_;
    double satShift_;
    double _brightness = 0;
    Ref<runtime::display::ColorMatrixFilter> filter_;
};

} // namespace game::ui
