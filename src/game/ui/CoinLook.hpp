#pragma once

#include <cstdint>

namespace game::ui {

/// Coins are gold, except in the partner edition once the player has opted in.
struct CoinLook {
    /// What the names of the spinning coin's frames begin with, and the one frame that serves as a picture.
    const char* frames;
    const char* still;
    /// For `ShadowTextField`.
    const char* hue;
    std::uint32_t color;

    static bool isSilver();
    static const CoinLook& of(bool silver);
    static const CoinLook& current() { return of(isSilver()); }
};

} // namespace game::ui
