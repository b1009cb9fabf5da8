#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::overlays {

/// Shows the balance and says how coins are earned.
class CoinsStatus : public Dialog {
public:
    explicit CoinsStatus(bool moveDown = false, Callback<> afterClosing = {});

protected:
    void createContent() override;
};

} // namespace game::overlays
