#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Node.hpp"

#include <optional>
#include <string>

namespace game::hub {

/// The dialogs that the hub puts on top of everything, at most one of each kind.
class Dialogs : public Owner {
public:
    explicit Dialogs(Root& root) : root_(root) {}

    void showAlert(const std::string& message);
    void removeAlert();
    bool showsAlert() const { return alert.get() != nullptr; }
    /// Calls back when the alert that is up has gone.
    void afterAlert(Callback<> callback) { afterAlert_ = std::move(callback); }
    void showSpinner(const std::optional<std::string>& txt);
    void removeSpinner() { remove(spinner); }
    void showBusyOverlay();
    void removeBusyOverlay() { remove(busyOverlay); }

    /// For developers: covers the stage with the text of an uncaught error.
    void showError(const std::string& text);

private:
    static void remove(Weak<Node>& dialog);

    Root& root_;
    Weak<Node> alert;
    Callback<> afterAlert_;
    Weak<Node> spinner;
    Weak<Node> busyOverlay;
};

} // namespace game::hub
