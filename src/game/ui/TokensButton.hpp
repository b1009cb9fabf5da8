#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {

class CoinCounter;

/// The button in the corner of the menus that always shows the balance.
class TokensButton : public Sprite {
public:
    static constexpr const char* COINUPDATE = "coinupdate";

    explicit TokensButton(Callback<> onSelected);

    void update();
    CoinCounter* coinCounter() const { return counter_; }
    /// Counts up by `n` from what it shows.
    void showCoinsRewardAnim(int n);

private:
    void onTap();

    Callback<> onSelected_;
    Ref<CoinCounter> counter_;
};

} // namespace game::ui
