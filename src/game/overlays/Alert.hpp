#pragma once

#include "game/overlays/TextDialog.hpp"

namespace game::overlays {

/// A message with a "Close" button. `onContinue` is called after it has gone. The back key closes it while it is
/// open, whatever opens or leaves beneath it.
class Alert : public TextDialog {
public:
    explicit Alert(std::string alertMessage = {}, Callback<> onContinue = {}, bool fadesOut = true,
                   double backdropAlpha = 0.9)
        : TextDialog(std::move(onContinue), fadesOut, backdropAlpha) {
        keepBackKey();
        present(std::move(alertMessage), "Close", "Alert");
    }
};

} // namespace game::overlays
