#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::torv {

/// Shows the partner bank and says how to spend it: a guest is invited to register, anyone else to get the app.
class SpendWinnings : public overlays::Dialog {
public:
    SpendWinnings();

private:
    void createContent() override;
    void downloadApp();
    void openRegistration();
};

} // namespace game::torv
