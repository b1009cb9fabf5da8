#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {

/// Shows a ratio from 0 to 1. As a countdown with alarms, it turns orange below 0.4, and red and ticking below 0.2.
class ProgressBar : public Sprite {
public:
    ProgressBar(int width, int height, bool roundedCorners = true, bool useGradient = true, bool usePadding = true,
                Color bgColor = 0, double bgAlpha = 0.6, Color barCol = 0xEEEEEE, Color gradColor = 0xAAAAAA);

    double ratio() const { return mBar->scaleX(); }
    void setRatio(double ratio);

    void useAlarms();
    /// Ends the pulse. The bar's colour and the ticking stay.
    void clearAlarms();
    /// Back to the first colour and to silence, with both alarms ready to fire again.
    void resetForBonusRound();
    /// These stop and restart the ticking, once the red alarm has fired.
    void stopCountdown();
    void resumeCountdown();

private:
    void startOrangeAlert();
    void startRedAlert();

    Ref<Image> mBackground;
    Ref<Quad> mBar;
    /// Null until the alarms are switched on.
    Ref<Image> overlayBar;
    Color barCol_;
    bool orangeAlertStarted = false;
    bool redAlertStarted = false;
};

} // namespace game::ui
