#pragma once

#include "game/Prelude.hpp"
#include "runtime/storage/Stores.hpp"

#include <optional>
#include <string>

namespace game {
class Root;
}

namespace game::hub {

class Dialogs;

/// Tells the player, once in each spell of writes that the disk refuses, that the game cannot save, and why where
/// that is known. What was refused waits in memory and goes with the next write that the disk takes.
class SaveWatch : public Owner {
public:
    using Failure = runtime::storage::Stores::Failure;

    SaveWatch(const Root& root, Dialogs& dialogs);

    static std::string alertFor(Failure failure);

private:
    void onWriteFailed(Failure failure);
    void onRecovered();
    /// At the first frame that has a screen and no other alert, so that what is under way goes on beneath.
    void tell();

    const Root& root_;
    Dialogs& dialogs_;
    /// Why the spell began, until the player has been told.
    std::optional<Failure> untold_;
    bool told_ = false;
};

} // namespace game::hub
