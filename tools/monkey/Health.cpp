/*
 * Turns a bad state of the game into an exception, so that a tool stops close to the event that
 * caused it. The first check starts the game, the second can run after every event, and the third
 * reads process-wide counts, so no game may be alive then.
 */
#include "tools/monkey/Health.hpp"

#include "game/Root.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/render/Texture.hpp"

#include <fmt/core.h>

namespace tools::monkey {

void requireStart(drive::Driver& game) {
    game.launch();
    if (!game.waitUntil([&] { return game.started(); }))
        throw std::runtime_error("the game did not start");
}

void requireHealth(const drive::Driver& game, int errorsExcused) {
    if (runtime::core::Diagnostics::current().uncaughtErrorCount() > errorsExcused)
        throw std::runtime_error("an uncaught error on " + game.screen());
    // There is no root until the game has loaded far enough, and then no balance to check.
    if (game::Root::inst && game::Root::numTokens() < 0)
        throw std::runtime_error(fmt::format("a balance of {}", game::Root::numTokens()));
}

void requireNothingLeft() {
    const int nodes = runtime::display::Node::aliveCount();
    const int listeners = runtime::core::Listener::activeCount();
    const std::size_t textureBytes = runtime::render::Texture::totalBytes();
    if (nodes != 0 || listeners != 0 || textureBytes != 0)
        throw std::runtime_error(
            fmt::format("{} nodes, {} listeners and {} bytes of textures were leaked", nodes, listeners, textureBytes));
}

} // namespace tools::monkey
