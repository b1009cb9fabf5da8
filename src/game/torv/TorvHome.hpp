#pragma once

#include "game/screens/MenuScreen.hpp"

namespace game::torv {

/// The page that advertises the partner's product: its app, the registration and the login.
class TorvHome : public screens::MenuScreen {
private:
    void onAddedToStage() override;

    /// From `top` down, or lower on a tall phone. Gives the top of the first.
    double addTextButtons(double top);

    void downloadApp();
    void openRegistration();
    void openLogin();
    void onLoggedIn();
    void loadMainMenu();
};

} // namespace game::torv
