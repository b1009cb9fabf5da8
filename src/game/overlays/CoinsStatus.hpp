#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::overlays {

/// Shows the balance and says how coins are earned.
class CoinsStatus : public Dialog {
public:
    explicit CoinsStatus(bool moveDown = false, Callback<> a_onClosed = {});

protected:
    void createContent() override;
};

} // namespace game::overlays
