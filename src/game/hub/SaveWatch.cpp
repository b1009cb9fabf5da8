/*
 * Turns the stores' write failures into one alert for each spell. The first failure sets `untold_`
 * and schedules `tell`, which waits for a screen free of alerts; `told_` then silences the rest
 * until writes recover. A level that is running is paused until the alert has gone.
 */
#include "game/hub/SaveWatch.hpp"

#include "game/Root.hpp"
#include "game/hub/Dialogs.hpp"
#include "game/hub/PlayScreen.hpp"
#include "game/utils/executeAfterFrames.hpp"
#include "game/utils/log.hpp"

namespace game::hub {

using runtime::storage::Stores;

SaveWatch::SaveWatch(const Root& root, Dialogs& dialogs) : root_(root), dialogs_(dialogs) {
    Stores& stores = Stores::current();
    stores.writeFailed.connect({this, &SaveWatch::onWriteFailed});
    stores.writesRecovered.connect({this, &SaveWatch::onRecovered});
    // The spell may have begun before the game was there to hear it.
    if (const auto failure = stores.failure())
        onWriteFailed(*failure);
}

std::string SaveWatch::alertFor(Failure failure) {
    switch (failure) {
    case Failure::DeviceFull:
        return "Sorry, the game cannot save: this device is full. Free some space to keep your progress.";
    case Failure::FolderNotWritable:
        return "Sorry, the game cannot save: its folder cannot be written to.";
    case Failure::Unknown:
        break;
    }
    return "Sorry, the game cannot save right now.";
}

void SaveWatch::onWriteFailed(Failure failure) {
    if (told_)
        return;
    // Schedules for the first failure alone; a later one before the alert just replaces the
    // reason.
    if (!std::exchange(untold_, failure))
        executeAfterFrames({this, &SaveWatch::tell});
}

void SaveWatch::onRecovered() {
    told_ = false;
    untold_.reset();
}

void SaveWatch::tell() {
    // The disk may have recovered in the meantime, or an earlier `tell` has spoken.
    if (!untold_)
        return;
    if (!root_.currentScreen || dialogs_.showsAlert())
        return executeAfterFrames({this, &SaveWatch::tell});
    const std::string alert = alertFor(*std::exchange(untold_, std::nullopt));
    log("SaveWatch | told the player: " + alert);
    dialogs_.showAlert(alert);
    told_ = true;
    // A level's time does not run out while the player reads.
    if (auto* level = dynamic_cast<PlayScreen*>(root_.currentScreen.get())) {
        level->pauseGame();
        // Held weakly, because the level may have been left while the alert was up; then there is
        // nothing to resume.
        dialogs_.afterAlert({this, [this, screen = Weak<Sprite>(root_.currentScreen)] {
                                 if (auto* level = dynamic_cast<PlayScreen*>(screen.get()))
                                     level->resumeGame();
                             }});
    }
}

} // namespace game::hub
