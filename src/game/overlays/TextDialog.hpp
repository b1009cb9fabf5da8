#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::overlays {

/// A text above one button that closes it.
class TextDialog : public Dialog {
protected:
    using Dialog::Dialog;

    /// Builds the page and starts its entrance. `adScreen` is its name for the platform gateway.
    void present(std::string text, std::string buttonLabel, const std::string& adScreen);

private:
    void createContent() override;

    std::string text_;
    std::string buttonLabel_;
};

} // namespace game::overlays
