#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::overlays {

/// Asks whether to quit. The last button pressed before it has left counts, and it swallows the back key.
class QuitConfirmationOverlay : public Overlay {
public:
    explicit QuitConfirmationOverlay(Callback<> quit);

private:
    void createContent() override;
    void addChoice(const std::string& label, bool quits);
    void onReverseAnimComplete() override;

    Callback<> onQuit;
    bool quitting = true;
};

} // namespace game::overlays
