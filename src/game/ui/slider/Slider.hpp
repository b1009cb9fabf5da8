#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace runtime::display {
class ParticleSystem;
}

namespace game::ui::slider {

/// A golden coin that is dragged along a track.
class Slider : public Sprite {
public:
    /// Logarithmic for a range of more than 1000, otherwise linear.
    static constexpr const char* AUTO = "auto";
    static constexpr const char* LOG = "log";
    static constexpr const char* LINEAR = "linear";

    Slider(unsigned width, unsigned height, unsigned least, unsigned most, Callback<double> onMoved,
           std::string_view scaleMode = AUTO, bool showTrail = true);

    /// The last that was reported; 0 until the first touch.
    double value = 0;

private:
    void addTrack();
    void addTrail();
    void onTouch(TouchEvent& event);
    /// `share` is the part of the track to the left of the coin.
    double valueAt(double share) const;

    double wid;
    double hei;
    double minAmount;
    double maxAmount;
    Callback<double> onUpdate;
    bool logarithmic_;
    double halfCoin_;
    Ref<Image> coin_;
    Ref<ParticleSystem> trail_;
};

} // namespace game::ui::slider
