#pragma once

#include "game/overlays/Dialog.hpp"
#include "game/vo/LevelVO.hpp"

namespace game::overlays {

/// Tells the rules of a campaign level before it starts. `onContinue` is called after it has gone.
class LevelDescriptionOverlay : public Dialog {
public:
    explicit LevelDescriptionOverlay(vo::LevelVO levelRecord, Callback<> onContinue = {});

protected:
    void createContent() override;
    void cleanUp() override;

private:
    void addIcons(const std::vector<std::string>& names);

    vo::LevelVO level_vo;
};

} // namespace game::overlays
