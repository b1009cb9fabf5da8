/*
 * Supplies the inputs that are tried with the whole game running: XML files of the application
 * folder, stored values, and replies of the partner. The functions at the top each lead a game
 * that has just started to one place, and each target lists the places that suit its input. The
 * dice pick one entry of that list per run, so listing a place twice doubles its odds. Input is
 * checked and kept or written in install, and the two JSON targets pass theirs on in beforeLaunch,
 * ahead of the start.
 */
#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/host/Extensions.hpp"
#include "runtime/storage/Transaction.hpp"
#include "tests/support/OneArtSet.hpp"
#include "tools/fuzz/GameTarget.hpp"
#include "tools/fuzz/ScriptedPartner.hpp"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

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

// The places to which an outing goes.

void toPage(Driver& game, Dice& dice) {
    constexpr const char* pages[] = {"mainMenu", "slots", "gallery", "minigames", "credits", "moreHints"};
    game.page(dice.among(pages));
}

void toChooser(Driver& game, Dice& /*dice*/) {
    game.page("bundleSelect");
}

void toMap(Driver& /*game*/, Dice& /*dice*/) {
    // Set before the event that starts play, so that the outing goes the way of the map whatever
    // the configuration says. The function toGrid sets the opposite for the same reason.
    game::Config::inst->levelsMapMode = true;
    Root::inst->dispatchEventWith(navigation::playGame, false, 0);
}

// Sends the events of play, difficulty and play mode in the order in which a player would cause
// them. Each statement rolls for itself, which keeps the order of the rolls fixed and the outing
// repeatable.
void toGrid(Driver& /*game*/, Dice& dice) {
    constexpr const char* modes[] = {"normal", "silhouette", "text", "random"};
    game::Config::inst->levelsMapMode = false;
    Root::inst->dispatchEventWith(navigation::playGame, false, dice.oneIn(4) ? 1 : 0);
    Root::inst->dispatchEventWith(navigation::difficultySelected, false, dice.oneIn(2) ? "easy" : "hard");
    Root::inst->dispatchEventWith(navigation::gamePlayModeSelected, false, dice.among(modes));
}

void toLevel(Driver& game, Dice& dice) {
    // The hint and the story are put out of the way before play starts, so that they do not stand
    // between the outing and the level.
    Root::inst->storage->turnOffPinchHint();
    Root::inst->story_xml.reset();
    toGrid(game, dice);
    Root::inst->dispatchEventWith(navigation::gameLevelSelected, false, 0);
    // Gives the level time to appear, so that the monkey's first act meets it and not the way
    // there.
    game.wait(1.5);
}

void toBet(Driver& game, Dice& dice) {
    // About one outing in eight still gets the tutorial, and the others go on without it.
    Root::inst->storage->setTorvTutorialSeen(!dice.oneIn(8));
    // This is a static member, which outlives each game, so it is set anew on every outing and
    // does not carry over what the last one used up.
    game::torv::TorvWrapper::betsAvailable = 3;
    game.wait(0.1);
    Root::inst->torv->loadGameOver();
    game.wait(2);
}

void toPartnerPage(Driver& game, Dice& dice) {
    constexpr const char* pages[] = {"torvStartupFirst", "torv_home", "dailyReturnBonus"};
    game.wait(0.1);
    game.page(dice.among(pages));
}

void toRegistration(Driver& /*game*/, Dice& /*dice*/) {
    Root::inst->torv->loadRegister();
}

/// A file of the application folder.
class XmlFile : public GameTarget {
public:
    XmlFile(fs::path file, std::vector<Place> places)
        : GameTarget(Format::Xml, std::move(places)), file_(std::move(file)) {
        // In a short sample, a mutation falls more often where an outing looks.
        pugi::xml_document shipped;
        shipped.load_file((app.path() / file_).c_str());
        // XPath counts from 1 among the root's children of one name, so a file with five games
        // loses the fourth and fifth, and a file with neither name stays whole. The selection is
        // complete before the loop starts, so removing nodes does not disturb it.
        for (const auto& surplus : shipped.select_nodes("/*/scene[position() > 1] | /*/game[position() > 3]"))
            surplus.parent().remove_child(surplus.node());
        std::ostringstream text;
        shipped.save(text);
        samples = {text.str()};
    }

private:
    bool install(const std::string& input) override {
        // The same file is replaced each time, so nothing of the previous input stays in the
        // shared application folder.
        app.replace(file_, input);
        // The game refuses to start on a configuration that is no XML.
        return file_ != support::AppFolder::configFile || pugi::xml_document().load_buffer(input.data(), input.size());
    }

    fs::path file_;
};

/// An object of stores, each an object of values. The main store is called "main".
class StoredValues : public GameTarget {
public:
    // Of the seven entries, the pages and the map have two each, so each of these comes up in
    // about two outings of seven. The locks are set once and hold for all inputs.
    StoredValues() : GameTarget(Format::Json, {toPage, toPage, toChooser, toMap, toMap, toGrid, toLevel}) {
        for (const char* lock : {"//lock_artGallery", "//lock_difficulty", "//lock_playModes"})
            app.setConfig(lock, "true");
    }

private:
    bool install(const std::string& input) override {
        // With exceptions turned off, text that is no JSON gives a discarded value. That is no
        // object either, so the one check below covers both cases.
        stores_ = json::parse(input, nullptr, false);
        return stores_.is_object();
    }

    void beforeLaunch() override {
        // Spans the writes to all stores and ends with this function, before the game starts and
        // reads them. A store given as an array is taken as well: items names its elements "0",
        // "1" and so on.
        const runtime::storage::Transaction together;
        for (const auto& [name, members] : stores_.items())
            for (const auto& [key, value] : members.items())
                Store(name == "main" ? game::utils::LocalStorage::storeName() : name).set(key, value);
    }

    json stores_;
};

/// A script for the partner's extension. If it has "storedUser", the game starts by logging in.
class PartnerReplies : public GameTarget {
public:
    PartnerReplies() : GameTarget(Format::Json, {toBet, toBet, toBet, toPartnerPage, toRegistration, toLevel}) {
        options.device.system = runtime::core::Capabilities::System::Android;
        options.manifest = "useTorvale,true";
        // ScriptedPartner passes a reply that is a string on as it stands, so a mutated script can
        // easily send text that is no JSON. The error with which the game refuses it is then
        // excused.
        expectedError = "[Torvale error] The reply is no JSON";
    }

private:
    bool install(const std::string& input) override {
        script_ = json::parse(input, nullptr, false);
        return script_.is_object();
    }

    // The extension and the stored login have to be in place before the start. ScriptedPartner
    // keeps a reference to script_, which is safe to replace in install only because run has
    // destroyed the previous game by then. A script without "storedUser" stores null as the user
    // name.
    void beforeLaunch() override {
        runtime::host::Extensions::current().install(game::torv::Torvale::extensionID,
                                                     std::make_unique<ScriptedPartner>(script_));
        Store store(game::utils::LocalStorage::storeName());
        store.set("optInShown", true);
        store.set("torvaleOptIn", true);
        store.set("torvUsername", script_.value("storedUser", json()));
        store.set("torvPassword", "Thistle42");
    }

    json script_;
};

} // namespace

std::unique_ptr<Target> makeGameTarget(const std::string& name) {
    using Places = std::vector<GameTarget::Place>;
    if (name == "config")
        return std::make_unique<XmlFile>(support::AppFolder::configFile, Places{toPage, toMap, toGrid, toLevel});
    if (name == "art-sets")
        return std::make_unique<XmlFile>(support::artSetListFile, Places{toChooser, toChooser, toPage, toMap});
    // Four of the seven entries are levels, so most outings go where the data of a scene is put to
    // use.
    if (name == "scene-data")
        return std::make_unique<XmlFile>(fs::path(support::AppFolder::shippedSet) / "data/sceneData.xml",
                                         Places{toLevel, toLevel, toLevel, toLevel, toGrid, toMap, toPage});
    if (name == "replies")
        return std::make_unique<PartnerReplies>();
    return name == "stored" ? std::make_unique<StoredValues>() : nullptr;
}

} // namespace tools::fuzz
