#pragma once

#include "game/overlays/TextDialog.hpp"

namespace game::overlays {

/// A message with a "Close" button. `onContinue` is called after it has gone.
class Alert : public TextDialog {
public:
    explicit Alert(std::string alertMessage = {}, Callback<> onContinue = {}, bool fadesOut = true,
                   double backdropAlpha = 0.9)
        : TextDialog(std::move(onContinue), fadesOut, backdropAlpha) {
        present(std::move(alertMessage), "Close", "Alert");
    }
};

} // namespace game::overlays
