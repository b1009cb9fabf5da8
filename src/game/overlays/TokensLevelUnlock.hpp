#pragma once

#include "game/overlays/TokensGenericUnlock.hpp"

namespace game::vo {
struct LevelVO;
}

namespace game::overlays {

/// Offers the next level of free play, or a level of the campaign, and unlocks it itself as "Buy" is pressed.
class TokensLevelUnlock : public TokensGenericUnlock {
public:
    /// `afterClosing` runs once, whenever the offer leaves the stage; `lastUserAction` tells why.
    explicit TokensLevelUnlock(Callback<> afterClosing = {}, const vo::LevelVO* record = nullptr);

protected:
    void finish() override;
    void onRemovedFromStage() override;

private:
    struct Level;

    TokensLevelUnlock(const Level& level, Callback<> afterClosing);

    Callback<> onLeftStage_;
};

} // namespace game::overlays
