#pragma once

#include "game/Prelude.hpp"
#include "game/ui/panel/PanelLayout.hpp"
#include "runtime/core/Handle.hpp"

namespace game::ui::panel {

class HintButton;

/// Puts the hint button on the panel and answers it: spends a hint, or opens the shop when none is left.
class HintControl : public runtime::core::Object {
public:
    struct Listeners {
        Callback<> onShowHint;
        /// After a press for a hint that has to be paid.
        Callback<> onCountedPress;
        Callback<int> onHintsLeft;
    };

    /// Whether the player has a number of hints to be shown.
    static bool showsCount();

    /// The shop opens on the panel's parent.
    HintControl(Sprite* panel, const PanelLayout& layout, Listeners listeners);

    /// Makes the button sparkle after so many seconds, and every so often from then on.
    void remindLater(double delay = 10);
    void stopReminding() { reminder_.cancel(); }

private:
    void onPressed();
    void spendHint();
    void openShop(bool isReload);
    void updateDisplay();

    Sprite* panel_;
    Listeners listeners_;
    Ref<HintButton> button_;
    Handle reminder_;
};

} // namespace game::ui::panel
