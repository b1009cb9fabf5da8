#pragma once

#include <string>

namespace game::hub {

/// What the hub needs of the play screen when the back key ends a level.
class PlayScreen {
public:
    virtual void logGameState(const std::string& state) = 0;
    virtual void clean() = 0;

protected:
    ~PlayScreen() = default;
};

} // namespace game::hub
