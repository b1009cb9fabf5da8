#pragma once

namespace game {

/// A tool that embeds the game: a node that holds the `Engine` as its child and whose class is named
/// `VellConfigurator` or `VellTester`, inside a namespace.
class EngineHost {
public:
    /// The configuration has been read.
    virtual void onConfigReady() = 0;

protected:
    ~EngineHost() = default;
};

} // namespace game
