#include "tests/support/GameTest.hpp"

#include "game/utils/LocalStorage.hpp"
#include "runtime/host/Installation.hpp"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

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
    stop();
    if (HasFailure())
        for (std::size_t index = log_.size() - std::min(log_.size(), linesShownOnFailure); index < log_.size(); ++index)
            std::cout << "log: " << log_[index] << '\n';
}

void GameTest::store(const std::string& key, nlohmann::json value, const std::string& storeName) {
    toStore_.push_back({storeName, key, std::move(value)});
}

void GameTest::setConfig(const std::string& xpath, const std::string& value) {
    const fs::path file = "includes/ui/config.xml";
    pugi::xml_document config;
    config.load_file(appFile(file).c_str());
    const pugi::xpath_node_set selected = config.select_nodes(xpath.c_str());
    ASSERT_FALSE(selected.empty()) << "config.xml has no " << xpath;
    for (const pugi::xpath_node& match : selected)
        match.attribute() ? match.attribute().set_value(value.c_str()) : match.node().text().set(value.c_str());
    std::ostringstream text;
    config.save(text);
    replaceFile(file, text.str());
}

void GameTest::replaceFile(const fs::path& inAppFolder, const std::string& content) {
    removeFile(inAppFolder);
    fs::create_directories(appFile(inAppFolder).parent_path());
    std::ofstream(appFile(inAppFolder), std::ios::binary) << content;
}

void GameTest::removeFile(const fs::path& inAppFolder) {
    useOwnAppFolder();
    fs::remove_all(appFile(inAppFolder));
}

// The copy has folders of its own and links to the files.
void GameTest::useOwnAppFolder() {
    const fs::path baked = std::exchange(options.appDir, folder_ / "app");
    if (!fs::create_directory(options.appDir))
        return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(baked)) {
        const fs::path copy = appFile(entry.path().lexically_relative(baked));
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(entry.path(), copy);
    }
}

void GameTest::prepare() {
    stop();
    game_ = std::make_unique<drive::Driver>(options);
    for (const auto& [storeName, key, value] : std::exchange(toStore_, {}))
        runtime::storage::Store(storeName.empty() ? game::utils::LocalStorage::storeName() : storeName).set(key, value);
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
    logLines();
    log_.clear();
}

} // namespace support
