/*
 * Walks through the menus, shop, wheel and gallery, and takes a picture at each stop. A leg first
 * changes the configuration and options, since a driver receives the options when it is created,
 * and then starts the game with `launch` or, for a player with a given number of coins, with
 * `resume`. After that it alternates between touches, waits and looks; page ids serve as short
 * cuts to screens that would take longer to reach.
 */
#include "game/Root.hpp"
#include "tests/support/OneArtSet.hpp"
#include "tools/tour/Legs.hpp"

#include <pugixml.hpp>

#include <sstream>

namespace tools::tour {
namespace {

/// Switches on the promotion of another game, with its splash and its button on the main menu.
void promoteAnotherGame(const support::AppFolder& app) {
    pugi::xml_document config;
    config.load_file((app.path() / support::AppFolder::configFile).c_str());
    // A missing element gives a null handle, on which pugixml ignores further calls. The file
    // would then stay without the promotion, and `oneSet` would wait in vain for its splash.
    pugi::xml_node promotion = config.child("config").child("ui_config").append_child("cross_promotion");
    promotion.append_attribute("include") = true;
    for (const auto& [name, value] :
         {std::pair{"show_splash", "true"}, {"show_menu_button", "true"}, {"url", "https://apps.example.com/other"}})
        promotion.append_child(name).text() = value;
    std::ostringstream text;
    config.save(text);
    app.replace(support::AppFolder::configFile, text.str());
}

} // namespace

void welcome(Tour& tour) {
    tour.setConfig("//credits/@include", "true");
    tour.setConfig("//credits/title", "Credits");
    tour.setConfig("//credits/content", "Made by hand\nin Mossvale");
    tour.options.settings["artSetServer"] = "https://localhost:1";
    tour.launch();
    tour.await("ProgressBar");
    // No wait here, because the progress bar gives way to the main menu.
    tour.look("start-up", 0);
    tour.await("MainMenu");
    tour.look("menu", 1.9);
    // Waits add up: this picture comes about 4.9 seconds after the main menu, 1.9 for the one
    // before and 3 more.
    tour.look("menu-golden", 3);
    tour.tap({.name = "play"});
    tour.look("art-set-note");
    tour.tap({.name = "chooseGame", .within = "BundlesInfoPopUp"});
    tour.look("art-sets", 4);
    tour.tap({.className = "BundleThumb", .name = "first_snow"});
    tour.await("Alert");
    tour.look("alert");
    tour.press("Close");
    tour.game().page("credits");
    tour.look("credits");
    tour.game().page("quit");
    tour.look("quit");
}

void shop(Tour& tour) {
    tour.setConfig("//lock_playModes | //lock_difficulty | //lock_artGallery", "true");
    tour.resume(120);
    tour.tap({.className = "SpinningCoin", .within = "TokensButton"});
    tour.look("coins");
    tour.close();
    tour.tap({.name = "wallpapers"});
    tour.look("gallery-offer");
    tour.close();
    tour.tap({.name = "play_free"});
    tour.look("difficulties", 4);
    tour.tap({.name = "hard"});
    tour.look("too-few-coins");
    tour.close();
    tour.tap({.name = "easy"});
    tour.look("modes", 4);
    tour.tap({.name = "silhouette"});
    tour.look("mode-offer");
    tour.press("Buy");
    tour.look("paying", 1);

    // Leaves the payment by page id, to reach the choice of difficulties again for the other way
    // to get past the hard one.
    tour.game().page("difficulty");
    tour.tap({.name = "hard"});
    tour.press("Watch an ad");
    tour.look("video", 1);
}

void wheel(Tour& tour) {
    tour.resume(30);
    tour.tap({.name = "lottery"});
    tour.look("wheel", 4);
    tour.press("Spin!");
    // Unlike `Tour::await`, this does not throw when the text fails to come; the picture is taken
    // either way.
    tour.game().waitFor({.text = "You won"}, 15);
    tour.look("prize", 0.5);
    tour.game().page("slotUnavail");
    tour.look("come-back");
}

void gallery(Tour& tour) {
    tour.resume(30);
    tour.tap({.name = "wallpapers"});
    tour.look("instructions", 4);
    tour.press("Continue");
    tour.look("picture");
}

void oneSet(Tour& tour) {
    tour.app().replace(support::artSetListFile, support::oneArtSet);
    promoteAnotherGame(tour.app());
    tour.launch();
    tour.await("CrossPromotionSplash");
    tour.look("splash", 1.5);
    tour.look("menu", 5);
    // `resume` waits for the main menu, so the second start goes without the splash. The change
    // counts from that start on, which creates a new driver.
    tour.setConfig("//cross_promotion/show_splash", "false");
    tour.setConfig("//lock_mode", "none");
    tour.resume(0);
    tour.look("menu-without-coins", 0);
}

void noCoins(Tour& tour) {
    tour.setConfig("//lock_mode", "none");
    tour.resume(0);
    tour.look("menu", 0);
    // Calls into the running game, so it has to follow `resume`; the overlay is raised directly,
    // not by a touch.
    game::Root::inst->showBusyOverlay();
    tour.look("busy", 1);
}

void wallpapers(Tour& tour) {
    // Has to be set before `resume`, which hands the options to the new driver.
    tour.options.manifest = "wallpaperSet,abc;showGLHButton,true;showQuitButtons,true";
    tour.resume(300);
    tour.look("menu", 0);
    tour.tap({.name = "wallpapers"});
    tour.look("grid", 5);
    tour.tap({.texture = "bg5", .within = "WallpaperButton"});
    tour.look("offer");
    tour.game().page("quit");
    tour.look("quit");
}

} // namespace tools::tour
