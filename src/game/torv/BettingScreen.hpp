#pragma once

#include "game/overlays/Overlay.hpp"
#include "game/torv/Header.hpp"

namespace game::torv {

/// What the bet screen and its result share: they cover the level's result with a framed night under the header.
class BettingScreen : public overlays::Overlay {
protected:
    /// Draws the ground, and leaves `nextY` at the lower edge of the product's picture.
    BettingScreen();

    /// Goes above everything else.
    void addHeader();

    /// Uncovers the level's result, which only now shows its advertising.
    void leaveWithAds();
    void onDisconnected() override { removeFromParent(true); }

    /// The new screen comes second, because a screen that leaves gives up the back key.
    template <class Screen>
    void replaceWith() {
        Sprite* holder = parent();
        removeFromParent(true);
        if (holder)
            holder->add<Screen>();
    }

    Ref<Header> header_;
};

} // namespace game::torv
