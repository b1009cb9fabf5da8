// The partner session's ways to the edition's screens.

#include "game/Root.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/torv/GameOverTorv.hpp"
#include "game/torv/LevelUpOverlay.hpp"
#include "game/torv/OutOfCharms.hpp"
#include "game/torv/Register.hpp"
#include "game/torv/SpendWinnings.hpp"
#include "game/torv/TicketFoundOverlay.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "runtime/host/System.hpp"

namespace game::torv {

// Opens the link in the host system and leaves the current screen as it is.
void TorvWrapper::downloadApp() {
    runtime::host::System::current().openUrl(platform::PlatformWrapper::TORVLink);
}

void TorvWrapper::loadMainMenu() {
    // The main menu is reached by its page ID; the loaders below name a screen class instead and
    // add a new instance of it to the root.
    root_.loadPageByID("mainMenu");
}

void TorvWrapper::loadRegister() {
    // As in the loaders below, no reference to the new screen is kept here, so this class cannot
    // close it later.
    root_.add<Register>();
}

void TorvWrapper::loadTicketFound() {
    root_.add<TicketFoundOverlay>();
}

void TorvWrapper::loadOutOfCharms() {
    root_.add<OutOfCharms>();
}

void TorvWrapper::loadLevelUp() {
    root_.add<LevelUpOverlay>();
}

void TorvWrapper::loadSpendWinnings() {
    root_.add<SpendWinnings>();
}

void TorvWrapper::loadGameOver() {
    root_.add<GameOverTorv>();
}

} // namespace game::torv
