#pragma once

#include "game/overlays/TextDialog.hpp"

namespace game::overlays {

/// A message with a "Close" button. `onContinue` is called after it has gone.
class Alert : public TextDialog {
public:
    explicit Alert(std::string alertMessage = {}, Callback<> onContinue = {}, bool a_doFadeOut = true,
                   double a_panelBGAlpha = 0.9)
        : TextDialog(std::move(onContinue), a_doFadeOut, a_panelBGAlpha) {
        present(std::move(alertMessage), "Close", "Alert");
    }
};

} // namespace game::overlays
