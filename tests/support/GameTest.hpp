#pragma once

#include "tests/support/AppFolder.hpp"
#include "tests/support/Shapes.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/drive/Driver.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace support {

/// Plays the real game in a home of its own. A test fails when a run of the game has had an uncaught error or has
/// missed an asset, and then prints the end of the log.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // What the next start finds.

    runtime::host::Options options;
    /// A device of the host's table, or one of the other `shapes`.
    void useDevice(std::string_view name) { options.device = shape(name).device(); }
    /// Puts a value into the main store, or into a named one.
    void store(const std::string& key, nlohmann::json value, const std::string& storeName = {});
    /// Puts a text into the main store as it stands, as a player who edits the file would, to be read as a start
    /// reads the file.
    void storeText(const std::string& key, std::string text);
    /// Sets the elements or attributes of config.xml that an XPath selects, as in `setConfig("//lock_levels",
    /// "false")`.
    void setConfig(const std::string& xpath, const std::string& value);
    /// These change this test's own copy of the application folder.
    void replaceFile(const std::filesystem::path& inAppFolder, const std::string& content);
    void removeFile(const std::filesystem::path& inAppFolder);
    /// Where the game finds a file of the application folder.
    std::filesystem::path appFile(const std::filesystem::path& inAppFolder) const {
        return options.appDir / inAppFolder;
    }

    // Running. Each of the first three ends the run before it.

    /// Brings up the services alone, for a test of something that needs no screen.
    void prepare();
    /// Returns before the first frame.
    void launch();
    /// Returns when the first screen has made its entrance.
    void start();
    void stop();

    drive::Driver& game() { return *game_; }
    /// Whether a line of the log holds that text. The log covers every run since the last `clearLog`.
    bool logged(std::string_view text);
    const std::vector<std::string>& logLines();
    void clearLog();

    /// For a test that provokes these on purpose.
    bool allowUncaughtErrors = false;
    bool allowMissingAssets = false;

private:
    struct StoredValue {
        std::string storeName;
        std::string key;
        nlohmann::json value;
        std::optional<std::string> text;
    };

    /// Makes the copy on first use, and points `options` at it.
    AppFolder ownAppFolder();

    TemporaryFolder folder_;
    std::vector<StoredValue> toStore_;
    std::vector<std::string> log_;
    std::unique_ptr<drive::Driver> game_;
};

} // namespace support
