#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::overlays {

/// The hint about tilting that the first visit to the gallery shows.
class GalleryInstructionsOverlay : public Dialog {
public:
    GalleryInstructionsOverlay();

protected:
    void createContent() override;
    void finish() override;
};

} // namespace game::overlays
