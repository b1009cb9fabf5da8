#pragma once

#include "game/Prelude.hpp"
#include "runtime/controls/SimpleButton.hpp"
#include "runtime/motion/IntervalTimer.hpp"

namespace game::ui {
class ParticleEffect;
}

namespace game::ui::panel {

/// The button that asks for a hint. After a press it goes dark while a bar fills it, and it sparkles when told to.
class HintButton : public Sprite {
public:
    /// In `trainingMode` it is a plain button that is always on.
    HintButton(int wid, int hei, const std::string& label, double fontsize, Callback<> onSelected,
               bool hintsButtonEnabled, bool trainingMode = false);

    /// A press is followed by a recharge.
    bool delayReenable = false;
    /// For the owner to keep.
    bool unlimitedHints = false;

    void sparkle();
    void setEnabled(bool enabled);
    /// Turns it off for good.
    void disable();

private:
    void addRechargeBar(int wid, int hei);
    void addSparkles(int wid, int hei);
    void onTriggered();
    void setCharged(bool charged);
    void startRecharge();
    void recharge();
    void stopRecharge();
    void onRemovedFromStage();

    Callback<> onSelected_;
    Ref<Texture> upTexture_;
    Ref<runtime::controls::SimpleButton> button_;
    /// These two are null in practice.
    Ref<Quad> rechargeBar_;
    Ref<ParticleEffect> sparkles_;
    IntervalTimer timer_;
    bool charged_ = true;
};

} // namespace game::ui::panel
