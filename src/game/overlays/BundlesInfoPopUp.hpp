#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::overlays {

/// The one-time note that more art sets can be downloaded, shown on top of the chooser.
class BundlesInfoPopUp : public Dialog {
public:
    BundlesInfoPopUp();

private:
    void createContent() override;
    void addText(const char* text, double gapBelow);
};

} // namespace game::overlays
