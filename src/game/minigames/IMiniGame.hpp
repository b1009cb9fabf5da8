#pragma once

namespace game::minigames {

/// What a mini-game offers its host, beside being a node that is made without arguments.
class IMiniGame {
public:
    /// Called once, when the host closes.
    virtual void destroy() = 0;

protected:
    ~IMiniGame() = default;
};

} // namespace game::minigames
