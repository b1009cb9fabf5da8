/*
 * The fixture that the tests of playing a level share. It marks the help as seen, raises the
 * events a player's choices would raise to get into a level, and rewrites the scene data to
 * control which items can be asked. The entering methods need a started game, since they work
 * through Root and Config, while keepItems has to run before start().
 */
#pragma once

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "tests/support/GameTest.hpp"
#include "tests/support/TestPlayer.hpp"

#include <pugixml.hpp>

#include <sstream>

namespace support {

/// Goes straight to a level, as a player who has seen the help.
class PlayTest : public GameTest {
protected:
    using Root = game::Root;

    // Ends with a slash, as the tests append file names directly.
    static constexpr const char* setFolder = "includes/games_bundles/mossvale/";

    // Stored before a test's own lines run, so a test that wants the help can still overwrite it.
    PlayTest() {
        store("pinchHintSeen", true);
        store("infoPopUpSeen", true, "bundles");
    }

    // A new player for each call, so nothing may be kept in it between calls.
    TestPlayer player() { return TestPlayer(game()); }

    /// The difficulty may be "training".
    void enterFreePlay(const std::string& difficulty, const std::string& mode = "normal", int level = 0) {
        game::Config::inst->levelsMapMode = false;
        // Practice has no difficulty or mode to choose and goes straight on to the level.
        raise(game::navigation::playGame, difficulty == "training");
        if (difficulty != "training") {
            raise(game::navigation::difficultySelected, difficulty);
            raise(game::navigation::gamePlayModeSelected, mode);
        }
        raise(game::navigation::gameLevelSelected, level);
    }

    /// Puts the player on that level of the campaign, and enters it.
    void enterCampaign(int level) {
        game::Config::inst->levelsMapMode = true;
        Root::inst->advancePlayerLevel(level);
        // Unlocked by hand, so that entering does not depend on a purchase.
        record(level).locked = false;
        raise(game::navigation::playGame, false);
        raise(game::navigation::gameLevelSelected, level);
    }

    // Gives the game's own record, so changes to it count. A level out of range throws.
    static game::vo::LevelVO& record(int level) { return Root::inst->mapLevels.at(level); }

    /// Leaves each scene only so many items that can be asked, of which the last `always` are always asked.
    /// Gives the first scene's.
    std::vector<std::string> keepItems(int count, int always = 0) {
        const std::string file = std::string(setFolder) + "data/sceneData.xml";
        const char* askable = "item[(@type='normal' or @type='always') and not(contains(@source, 'location'))]";
        pugi::xml_document data;
        data.load_file(appFile(file).c_str());
        std::vector<std::string> names;
        for (const auto scene : data.document_element().children("scene")) {
            int left = count;
            for (const auto& match : scene.select_nodes(askable)) {
                // With 20 to keep and 3 of them always asked, the first 17 become normal, the next
                // 3 always, and the rest background. The test for zero has to come first, as zero
                // is also within always.
                match.node().attribute("type") = left <= 0 ? "background" : left <= always ? "always" : "normal";
                // The countdown comes first in the condition, so it runs for every item, also once
                // the names are full.
                if (left-- > 0 && std::ssize(names) < count)
                    names.emplace_back(match.node().attribute("name").value());
            }
        }
        std::ostringstream text;
        data.save(text);
        replaceFile(file, text.str());
        return names;
    }

    bool showsText(const std::string& text) { return game().shows({.text = text}); }
    bool shows(const std::string& className) { return game().shows({.className = className}); }
    void openMenu() { game().tapOn({.name = "gearBtn"}); }

private:
    static void raise(std::string_view event, runtime::display::EventData data) {
        Root::inst->dispatchEventWith(event, true, std::move(data));
    }
};

} // namespace support
