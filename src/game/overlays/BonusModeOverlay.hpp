#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::overlays {

/// Announces the bonus round. It calls back when its exit has played, and the caller removes it.
class BonusModeOverlay : public Overlay {
public:
    explicit BonusModeOverlay(Callback<> startBonusRound);

protected:
    void createContent() override;
    void onReverseAnimComplete() override;
};

} // namespace game::overlays
