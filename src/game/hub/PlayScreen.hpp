#pragma once

#include <string>

namespace game::hub {

/// What others need of the play screen: the hub when the back key ends a level, the hints shop while it is open,
/// the betting screens when they are left.
class PlayScreen {
public:
    virtual void logGameState(const std::string& state) = 0;
    virtual void clean() = 0;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
    virtual void showGameOverAds() = 0;

protected:
    ~PlayScreen() = default;
};

} // namespace game::hub
