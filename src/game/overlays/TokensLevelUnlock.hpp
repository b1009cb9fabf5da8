#pragma once

#include "game/overlays/TokensGenericUnlock.hpp"

namespace game::vo {
struct LevelVO;
}

namespace game::overlays {

/// Offers the next level of free play, or a level of the campaign, and unlocks it itself as "Buy" is pressed.
class TokensLevelUnlock : public TokensGenericUnlock {
public:
    /// `a_onClosed` runs once, whenever the offer leaves the stage; `lastUserAction` tells why.
    explicit TokensLevelUnlock(Callback<> a_onClosed = {}, const vo::LevelVO* record = nullptr);

protected:
    void finish() override;
    void onRemovedFromStage() override;

private:
    struct Level;

    TokensLevelUnlock(const Level& level, Callback<> a_onClosed);

    Callback<> onLeftStage_;
};

} // namespace game::overlays
