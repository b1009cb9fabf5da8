#pragma once

#include <string>

namespace pugi {
class xml_node;
}

namespace game::screens::play {

/// The story to tell before a level of free play; empty when there is none. In fun-fact mode the stories belong to no
/// level, and are drawn from a deck that lasts from one level to the next.
std::string storyFor(const pugi::xml_node& stories, int level, bool funFactMode);

} // namespace game::screens::play
