/*
 * Turns a seed into a device, a changed copy of the app's configuration and a set of host options,
 * all repeatable from that seed. The device, coins and partner come from the seed by arithmetic,
 * so that a row of seeds covers their combinations; the other settings are drawn from dice.
 * `optionsWith` then adds what depends on the running server.
 */
#include "tools/monkey/Edition.hpp"

#include "runtime/host/Installation.hpp"
#include "tests/support/AppFolder.hpp"
#include "tests/support/OneArtSet.hpp"
#include "tools/monkey/Dice.hpp"

#include <fmt/core.h>

namespace tools::monkey {
namespace {

constexpr const char* devices[] = {"desktop", "android-phone", "android-tablet", "iphone", "ipad"};

// The draws follow one fixed order, so a setting added or moved here changes what the same seed
// gives for everything after it, the surroundings included.
void drawConfiguration(const support::AppFolder& app, Dice& dice) {
    for (const char* setting : {"//lock_artGallery", "//lock_difficulty", "//lock_playModes", "//story_fun_fact_mode",
                                "//includeTapDaq", "//showMenuAfterFirstRun", "//credits/@include"})
        if (dice.oneIn(3))
            app.setConfig(setting, "true");
    for (const char* setting : {"//lock_levels", "//lock_hints", "//video_awards_on", "//useAdVideoButtons"})
        if (dice.oneIn(6))
            app.setConfig(setting, "false");
    if (dice.oneIn(3))
        app.setConfig("//connector", dice.oneIn(2) ? "adsorb" : "appodeal");
    if (dice.oneIn(4))
        app.replace(support::artSetListFile, support::oneArtSet);
}

void drawSurroundings(runtime::host::Options& options, Dice& dice) {
    for (const char* variable : {";wallpaperSet,abc", ";showGLHButton,true", ";showQuitButtons,true"})
        if (dice.oneIn(3))
            options.manifest += variable;
    for (const char* network : {"enhance", "adsorb", "appodeal", "tapdaq"})
        if (dice.oneIn(5))
            options.settings[std::string("adNetwork.") + network] = dice.oneIn(2) ? "failing" : "unavailable";
    if (dice.oneIn(8))
        options.settings["storagePermission"] = "denied";
}

} // namespace

Edition::Edition(std::uint64_t seed) {
    const support::AppFolder app(runtime::host::Installation::defaultPackage(), folder_ / "app");
    // Seed 7 gives coins (7 % 2 = 1), the partner (7 / 2 = 3, which is odd) and the third device
    // (7 % 5 = 2).
    const bool coins = seed % 2 == 1;
    const bool partner = seed / 2 % 2 == 1;
    options_.home = folder_ / "home";
    options_.appDir = app.path();
    options_.device = runtime::host::Device::named(devices[seed % std::size(devices)]);
    // Set before `drawSurroundings`, which appends its variables to this string, each with its own
    // leading semicolon.
    options_.manifest = fmt::format("useTorvale,{}", partner);
    if (!coins)
        app.setConfig("//lock_mode", "none");
    name_ = fmt::format("{}, {}coins, {}partner", options_.device.name, coins ? "" : "no ", partner ? "" : "no ");

    // The inverted seed keeps these draws apart from those of a caller that seeds its own dice
    // with the plain one.
    Dice dice(~seed);
    drawConfiguration(app, dice);
    drawSurroundings(options_, dice);
}

runtime::host::Options Edition::optionsWith(const content::Server& server) const {
    // Works on a copy, so the edition stays free of any one server's port and certificate.
    runtime::host::Options options = options_;
    options.settings["artSetServer"] = fmt::format("https://localhost:{}", server.port());
    options.settings["caFile"] = server.certificate();
    return options;
}

} // namespace tools::monkey
