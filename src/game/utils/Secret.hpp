#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace runtime::input {
struct Touch;
}

namespace game::utils {

/// The main menu's invisible layer that listens for the developers' codes: quick taps on the left and right halves of
/// the screen.
class Secret : public Sprite {
public:
    /// The items to find pulse, for the rest of the run.
    static inline bool& cheat = perGame<bool>();

    /// `runDebug` is the menu's diagnostic dump.
    explicit Secret(Callback<> runDebug);

private:
    /// The longest gap between two taps of a code.
    static constexpr int maxTimeMs = 500;

    void onTouchBegan(const Touch& touch);
    /// False when the taps so far are no code.
    bool obey(const std::string& taps);

    Callback<> runDebug_;
    std::string code;
    double lastTap_;
    Handle listening_;
};

} // namespace game::utils
