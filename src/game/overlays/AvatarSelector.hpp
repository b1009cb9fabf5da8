#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::ui {
class Avatar;
}

namespace game::overlays {

/// The choice of the avatar on the map. Once it has closed, with or without a new choice, it calls back for its
/// owner to remove it.
class AvatarSelector : public Dialog {
public:
    explicit AvatarSelector(Callback<> onAvatarSelected = {}, bool fadesOut = true);

private:
    void createContent() override;
    void finish() override { onClosed(); }

    void addGrid();
    bool isLocked(int avatar) const;
    void onAvatarTapped(ui::Avatar& avatar);
    void offer(ui::Avatar& avatar);
};

} // namespace game::overlays
