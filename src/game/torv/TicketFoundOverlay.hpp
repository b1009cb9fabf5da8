#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::torv {

/// Says what golden tickets are for, after the first has been caught.
class TicketFoundOverlay : public overlays::Dialog {
public:
    explicit TicketFoundOverlay(Callback<> onContinue = {}, bool fadesOut = true, double backdropAlpha = 0.9);

private:
    void createContent() override;
};

} // namespace game::torv
