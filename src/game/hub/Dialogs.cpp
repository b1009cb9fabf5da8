/*
 * Adds the alert, the spinner and the busy overlay to the root and keeps weak references to them,
 * so that one which has gone by other means can be shown again. A second request while one is up
 * is dropped, along with its text.
 */
#include "game/hub/Dialogs.hpp"

#include "game/Root.hpp"
#include "game/overlays/Alert.hpp"
#include "game/overlays/BusyOverlay.hpp"
#include "game/overlays/LoadingSpinner.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::hub {

void Dialogs::showAlert(const std::string& message) {
    if (!alert)
        alert = root_.add<overlays::Alert>(message, Callback<>{this, &Dialogs::removeAlert});
}

void Dialogs::removeAlert() {
    remove(alert);
    // Emptied before it is called, so that it runs once and may itself register a callback for the
    // next alert.
    std::exchange(afterAlert_, nullptr)();
}

void Dialogs::showSpinner(const std::optional<std::string>& txt) {
    if (!spinner)
        spinner = root_.add<overlays::LoadingSpinner>(txt);
}

void Dialogs::showBusyOverlay() {
    if (!busyOverlay)
        busyOverlay = root_.add<overlays::BusyOverlay>();
}

void Dialogs::showError(const std::string& text) {
    constexpr double largestText = 64;
    root_.add<TextField>(root_.wid, root_.hei, text, utils::DrawUtils::bodyFormat(largestText))->setAutoScale(true);
}

void Dialogs::remove(Weak<Node>& dialog) {
    if (Node* shown = std::exchange(dialog, nullptr))
        shown->removeFromParent();
}

} // namespace game::hub
