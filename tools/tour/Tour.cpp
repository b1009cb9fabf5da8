/*
 * Runs the game for a leg and photographs it. A leg calls `launch` or `resume` before anything
 * that waits, taps or looks, since these work on the driver made there. Changed options take
 * effect at the next start, while the numbers of the pictures run on across starts.
 */
#include "tools/tour/Tour.hpp"

#include "game/utils/LocalStorage.hpp"
#include "runtime/host/Installation.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tools::tour {

Tour::Tour(const runtime::host::Options& given, std::filesystem::path prefix)
    : options(given),
      app_(given.appDir.empty() ? runtime::host::Installation::defaultPackage() : given.appDir, folder_ / "app"),
      prefix_(std::move(prefix)) {
    // Replaces the home that was given, so the tour keeps its data in its own folder.
    options.home = folder_ / "home";
    options.appDir = app_.path();
}

void Tour::launch() {
    game_.reset(); // a game that runs keeps others out of its home
    game_ = std::make_unique<drive::Driver>(options);
    game_->launch();
}

void Tour::resume(int coins) {
    using runtime::storage::Store;
    game_.reset();
    // The stores are written between creating the driver and launching it, so that the game finds
    // the coins and the seen hints when it starts.
    game_ = std::make_unique<drive::Driver>(options);
    Store main(game::utils::LocalStorage::storeName());
    main.set("numTokens", coins);
    main.set("pinchHintSeen", true);
    Store("bundles").set("infoPopUpSeen", true);
    game_->launch();
    await("MainMenu");
    game_->wait(entranceSeconds);
}

void Tour::await(const std::string& className, double seconds) {
    if (!game_->waitFor({.className = className}, seconds))
        throw std::runtime_error(fmt::format("waited in vain for {} on {}", className, game_->screen()));
}

void Tour::close() {
    tap({.name = "closeBtn"});
    game_->wait(2 * entranceSeconds);
}

void Tour::look(const std::string& name, double seconds) {
    game_->wait(seconds);
    const std::string picture = fmt::format("{}-{:02}-{}", prefix_.string(), ++pictures_, name);
    // A camera gets the name without an ending, such as welcome-02-menu.
    if (camera)
        camera(picture);
    else
        game_->shot(picture + ".png");
}

void Tour::checkHealth() const {
    const drive::Driver::Stats stats = game_->stats();
    if (stats.uncaughtErrors > 0)
        throw std::runtime_error("there were uncaught errors");
    if (!stats.missingAssets.empty())
        throw std::runtime_error("there is no asset " + stats.missingAssets.front());
}

} // namespace tools::tour
