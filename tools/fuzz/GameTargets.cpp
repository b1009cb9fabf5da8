#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/core/Errors.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/storage/Crypto.hpp"
#include "runtime/storage/Transaction.hpp"
#include "tests/support/OneArtSet.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/fuzz/LightApp.hpp"
#include "tools/fuzz/Target.hpp"
#include "tools/monkey/Health.hpp"
#include "tools/monkey/Monkey.hpp"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <iostream>
#include <sstream>

namespace tools::fuzz {
namespace {

namespace fs = std::filesystem;
namespace navigation = game::navigation;
using drive::Driver;
using game::Root;
using monkey::Dice;
using nlohmann::json;
using runtime::storage::Store;

constexpr int eventsPerOuting = 40;

// The places to which an outing goes.

void toPage(Driver& game, Dice& dice) {
    constexpr const char* pages[] = {"mainMenu", "slots", "gallery", "minigames", "credits", "moreHints"};
    game.page(dice.among(pages));
}

void toChooser(Driver& game, Dice& /*dice*/) {
    game.page("bundleSelect");
}

void toMap(Driver& /*game*/, Dice& /*dice*/) {
    game::Config::inst->levelsMapMode = true;
    Root::inst->dispatchEventWith(navigation::playGame, false, 0);
}

void toGrid(Driver& /*game*/, Dice& dice) {
    constexpr const char* modes[] = {"normal", "silhouette", "text", "random"};
    game::Config::inst->levelsMapMode = false;
    Root::inst->dispatchEventWith(navigation::playGame, false, dice.oneIn(4) ? 1 : 0);
    Root::inst->dispatchEventWith(navigation::difficultySelected, false, dice.oneIn(2) ? "easy" : "hard");
    Root::inst->dispatchEventWith(navigation::gamePlayModeSelected, false, dice.among(modes));
}

void toLevel(Driver& game, Dice& dice) {
    Root::inst->storage->turnOffPinchHint();
    Root::inst->story_xml.reset();
    toGrid(game, dice);
    Root::inst->dispatchEventWith(navigation::gameLevelSelected, false, 0);
    game.wait(1.5);
}

/// Starts the whole game in an empty home for each input, and lets the monkey loose in a place that the input decides.
class GameTarget : public Target {
public:
    using Place = void (*)(Driver&, Dice&);

    GameTarget(Format format, std::vector<Place> places) : Target(format), places_(std::move(places)) {}

    void run(const std::string& input) final {
        fs::remove_all(options.home);
        if (!install(input))
            return;
        Dice dice(std::stoull(runtime::storage::md5(input).substr(0, 16), nullptr, 16));
        goOnOuting(dice);
        monkey::requireNothingLeft();
    }

private:
    support::TemporaryFolder folder_;
    std::vector<Place> places_;

protected:
    /// False when the input is not worth a start.
    virtual bool install(const std::string& input) = 0;
    virtual void beforeLaunch() {}

    const support::AppFolder app = makeLightApp(folder_ / "app");
    runtime::host::Options options{.home = folder_ / "home", .appDir = app.path()};

private:
    void goOnOuting(Dice& dice) {
        Driver game(options);
        try {
            game.setOnline(false);
            beforeLaunch();
            monkey::requireStart(game);
            dice.among(places_)(game, dice);
            monkey::Monkey monkey(game, dice);
            for (int event = 0; event < eventsPerOuting && !game.exited(); ++event) {
                monkey.act();
                monkey::requireHealth(game);
            }
        } catch (const std::exception&) {
            for (const std::string& line : game.takeLog())
                std::cerr << line << '\n';
            throw;
        }
    }
};

/// A file of the application folder.
class XmlFile : public GameTarget {
public:
    XmlFile(fs::path file, std::vector<Place> places) : GameTarget(Format::Xml, std::move(places)), file_(std::move(file)) {
        // In a short sample, a mutation falls more often where an outing looks.
        pugi::xml_document shipped;
        shipped.load_file((app.path() / file_).c_str());
        for (const auto& surplus : shipped.select_nodes("/*/scene[position() > 1] | /*/game[position() > 3]"))
            surplus.parent().remove_child(surplus.node());
        std::ostringstream text;
        shipped.save(text);
        samples = {text.str()};
        options.settings["artSetServer"] = "https://localhost:1";
    }

private:
    bool install(const std::string& input) override {
        app.replace(file_, input);
        // The game refuses to start on a configuration that is no XML.
        return file_ != support::AppFolder::configFile || pugi::xml_document().load_buffer(input.data(), input.size());
    }

    fs::path file_;
};

/// An object of stores, each an object of values. The main store is called "main".
class StoredValues : public GameTarget {
public:
    StoredValues() : GameTarget(Format::Json, {toPage, toPage, toChooser, toMap, toMap, toGrid, toLevel}) {
        for (const char* lock : {"//lock_artGallery", "//lock_difficulty", "//lock_playModes"})
            app.setConfig(lock, "true");
        options.settings["artSetServer"] = "https://localhost:1";
    }

private:
    bool install(const std::string& input) override {
        stores_ = json::parse(input, nullptr, false);
        return stores_.is_object();
    }

    void beforeLaunch() override {
        const runtime::storage::Transaction together;
        for (const auto& [name, members] : stores_.items())
            for (const auto& [key, value] : members.items())
                Store(name == "main" ? game::utils::LocalStorage::storeName() : name).set(key, value);
    }

    json stores_;
};

} // namespace

std::unique_ptr<Target> makeGameTarget(const std::string& name) {
    using Places = std::vector<GameTarget::Place>;
    if (name == "config")
        return std::make_unique<XmlFile>(support::AppFolder::configFile, Places{toPage, toMap, toGrid, toLevel});
    if (name == "art-sets")
        return std::make_unique<XmlFile>(support::artSetListFile, Places{toChooser, toChooser, toPage, toMap});
    if (name == "scene-data")
        return std::make_unique<XmlFile>(fs::path(support::AppFolder::shippedSet) / "data/sceneData.xml",
                                         Places{toLevel, toLevel, toLevel, toLevel, toGrid, toMap, toPage});
    return name == "stored" ? std::make_unique<StoredValues>() : nullptr;
}

} // namespace tools::fuzz
