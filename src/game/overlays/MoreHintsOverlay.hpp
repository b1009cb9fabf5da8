#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::overlays {

/// The hints shop. It pauses the level beneath it, tells of the next free hint and sells five.
class MoreHintsOverlay : public Overlay {
public:
    /// The callback is told whether the player got hints, upon which the caller opens a new shop as a reload.
    explicit MoreHintsOverlay(Callback<bool> afterClosing, bool reloading = false);

    const bool isReload;

protected:
    void createContent() override;
    void onReverseAnimComplete() override;
    void close() override;

private:
    void addFreeHintStatus();
    Node* addText(const std::string& text, double size);
    void addButton(const std::string& label, Callback<> action);
    void buyHints();
    void claimFreeHint();
    void leave(bool reload);

    Callback<bool> onShopClosed_;
    /// The screen that was current when the shop opened.
    Weak<Sprite> screen_;
};

} // namespace game::overlays
