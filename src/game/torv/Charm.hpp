#pragma once

#include "game/Prelude.hpp"
#include "game/torv/vo/CharmVO.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {
class TorvParticleAnim;
}

namespace game::torv {

/// A slot of the header, empty or with a charm.
class Charm : public Sprite {
public:
    explicit Charm(double slotHeight);

    /// Null while the slot is empty.
    std::shared_ptr<vo::CharmVO> charmVO;
    bool isEmpty() const { return !charmVO; }
    unsigned uid() const { return charmVO ? charmVO->uid : 0; }

    void renderCharmVO(std::shared_ptr<vo::CharmVO> charm, bool rewardMode = false);
    /// Drains the slot to the new percentage in about three seconds, while `onUpdate` counts up to the charm's reward.
    void showDepletion(double newUsedPerc, Callback<unsigned> onUpdate, Callback<> onFinished);
    void clean();

private:
    void addGauge();
    void showLevel(double level);
    /// Fades between the picture and the gauge.
    void crossFade(bool toGauge, Callback<> afterwards = {});

    Ref<Image> background_;
    Ref<Sprite> picture_;

    // The gauge, while the charm drains.
    Ref<ui::TorvParticleAnim> particles_;
    Ref<Quad> fill_;
    Ref<TextField> percentage_;
};

} // namespace game::torv
