/*
 * Gathers what a test wants changed, turns it into a run of the game, and turns that run's outcome
 * into test results. The setters alter only `options`, the test's copy of the application folder
 * or the queue `toStore_`. prepare() writes the queue out, and launch() and start() build on it.
 * stop() checks the run's stats and moves its log into `log_`, which outlives the driver.
 */
#include "tests/support/GameTest.hpp"

#include "game/utils/LocalStorage.hpp"
#include "runtime/host/Installation.hpp"

#include <iostream>

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr double entranceSeconds = 2;
constexpr std::size_t linesShownOnFailure = 40;

} // namespace

GameTest::GameTest() {
    options.home = folder_ / "home";
    options.appDir = runtime::host::Installation::defaultPackage();
}

GameTest::~GameTest() {
    // Comes first, as its checks can still fail the test and it fetches the last lines of the log.
    stop();
    if (HasFailure())
        for (std::size_t index = log_.size() - std::min(log_.size(), linesShownOnFailure); index < log_.size(); ++index)
            std::cout << "log: " << log_[index] << '\n';
}

void GameTest::store(const std::string& key, nlohmann::json value, const std::string& storeName) {
    toStore_.push_back({storeName, key, std::move(value), std::nullopt});
}

void GameTest::storeText(const std::string& key, std::string text) {
    toStore_.push_back({{}, key, nullptr, std::move(text)});
}

void GameTest::setConfig(const std::string& xpath, const std::string& value) {
    ownAppFolder().setConfig(xpath, value);
}

void GameTest::replaceFile(const fs::path& inAppFolder, const std::string& content) {
    ownAppFolder().replace(inAppFolder, content);
}

void GameTest::removeFile(const fs::path& inAppFolder) {
    ownAppFolder().remove(inAppFolder);
}

AppFolder GameTest::ownAppFolder() {
    AppFolder copy(options.appDir, folder_ / "app");
    options.appDir = copy.path();
    return copy;
}

void GameTest::prepare() {
    stop();
    game_ = std::make_unique<drive::Driver>(options);
    bool texts = false;
    // Emptying the queue here keeps a later prepare() from writing the same values over what the
    // game has saved since.
    for (const auto& [storeName, key, value, text] : std::exchange(toStore_, {})) {
        runtime::storage::Store written(storeName.empty() ? game::utils::LocalStorage::storeName() : storeName);
        if (text)
            written.setText(key, *text);
        else
            written.set(key, value);
        texts = texts || text;
    }
    if (texts) {
        // Assignment alone would build the new driver while the old one still lives.
        game_.reset();
        game_ = std::make_unique<drive::Driver>(options);
    }
}

void GameTest::launch() {
    prepare();
    game_->launch();
}

void GameTest::start() {
    launch();
    if (!game_->waitUntil([this] { return game_->started(); }))
        throw std::runtime_error("the game did not start");
    game_->wait(entranceSeconds);
}

void GameTest::stop() {
    if (!game_)
        return;
    game_->close();
    const drive::Driver::Stats stats = game_->stats();
    EXPECT_TRUE(allowUncaughtErrors || stats.uncaughtErrors == 0) << "there were uncaught errors";
    EXPECT_TRUE(allowMissingAssets || stats.missingAssets.empty()) << testing::PrintToString(stats.missingAssets);
    // Has to precede the reset, since the lines are taken from the driver.
    logLines();
    game_.reset();
}

bool GameTest::logged(std::string_view text) {
    return std::ranges::any_of(logLines(), [&](const auto& line) { return line.find(text) != std::string::npos; });
}

const std::vector<std::string>& GameTest::logLines() {
    if (game_)
        std::ranges::move(game_->takeLog(), std::back_inserter(log_));
    return log_;
}

void GameTest::clearLog() {
    // Lines that the driver still holds would otherwise turn up after the clearing.
    logLines();
    log_.clear();
}

} // namespace support
