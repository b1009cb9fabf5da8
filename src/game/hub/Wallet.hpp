#pragma once

#include "runtime/core/Callback.hpp"

#include <functional>
#include <stdexcept>

namespace game::hub {

/// Thrown by a delivery that could not be made. Its message is for the player.
class NotDelivered : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The coin balance, and every exchange that must happen exactly once. An exchange is on disk, whole, when the call
/// returns, so nothing that befalls the screen or the process can lose or repeat it. Screens animate afterwards.
class Wallet : public runtime::core::Owner {
public:
    /// Changes what is stored, and nothing on the screen.
    using Writes = std::function<void()>;

    enum class Video { Helper, Success };

    Wallet(int balance, runtime::core::Callback<> onChanged);

    /// While set, nothing changes hands and nothing is stored, so that a preview can show an exchange without making
    /// it.
    bool previewing = false;

    int balance() const { return balance_; }
    void setBalance(int coins);

    /// Takes the price and runs `deliver` as one write. Does neither, and answers false, when the balance is short.
    /// When `deliver` throws, nothing is charged and the exception goes on to the caller.
    bool buy(int price, const Writes& deliver);

    /// Adds the coins and runs `alongside` (using up a spin, granting hints) as one write.
    void award(int coins, const Writes& alongside = {});

    /// Plays a rewarded video. If it is watched, the coins are awarded even when the caller is gone by then; after
    /// that `onClosed` is told whether they were.
    void playVideoFor(Video video, int coins, runtime::core::Callback<bool> onClosed);

private:
    int balance_;
    runtime::core::Callback<> onChanged_;
};

} // namespace game::hub
