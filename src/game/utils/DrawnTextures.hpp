#pragma once

#include "game/PerGame.hpp"

#include <functional>
#include <map>
#include <string>

namespace game::utils {

/// What widgets draw at run time, such as a glyph with its outline, kept for the rest of the game: the play screen's
/// panel draws the same pictures at every level, and each costs a good part of a frame. The key names everything that
/// the drawing depends on.
template <class Drawing>
const Drawing& drawnOnce(const std::string& key, const std::function<Drawing()>& draw) {
    static auto& drawn = perGame<std::map<std::string, Drawing, std::less<>>>();
    if (const auto found = drawn.find(key); found != drawn.end())
        return found->second;
    return drawn.emplace(key, draw()).first->second;
}

} // namespace game::utils
