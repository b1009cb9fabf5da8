#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::overlays {

/// Tells a player who has no spin left how long the wheel stays shut.
class LotteryUnavailable : public Dialog {
public:
    LotteryUnavailable();

protected:
    void createContent() override;
};

} // namespace game::overlays
