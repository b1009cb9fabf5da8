#pragma once

#include "tests/support/AppFolder.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tests/support/TestPlayer.hpp"

#include <functional>
#include <memory>

namespace tools::tour {

/// One run of the game in a new home, with a camera. Whatever it waits for in vain, it throws.
class Tour {
public:
    /// The pictures are named PREFIX-NUMBER-NAME.png.
    Tour(const runtime::host::Options& given, std::filesystem::path prefix);

    // What the start finds.

    runtime::host::Options options;
    void setConfig(const std::string& xpath, const std::string& value) const { app_.setConfig(xpath, value); }
    const support::AppFolder& app() const { return app_; }

    /// Starts as a new player, and returns before the first frame.
    void launch();
    /// Starts as a player who has seen the notes for newcomers and has so many coins.
    void resume(int coins);

    drive::Driver& game() { return *game_; }
    support::TestPlayer player() { return support::TestPlayer(*game_); }

    void tap(const drive::Query& query) { game_->tapOn(query); }
    void press(const std::string& label) { player().press(label); }
    void await(const std::string& className, double seconds = 30);
    /// Taps the button in the top right corner, and waits for what it closes to go.
    void close();

    /// Takes a picture after so many seconds.
    void look(const std::string& name, double seconds = entranceSeconds);
    /// What looking does in place of taking a picture, as when a test inspects each screen.
    std::function<void(const std::string& name)> camera;
    /// Throws when the game has had an uncaught error or has missed an asset.
    void checkHealth() const;

    static constexpr double entranceSeconds = 2.5;

private:
    support::TemporaryFolder folder_;
    support::AppFolder app_;
    std::filesystem::path prefix_;
    int pictures_ = 0;
    std::unique_ptr<drive::Driver> game_;
};

} // namespace tools::tour
