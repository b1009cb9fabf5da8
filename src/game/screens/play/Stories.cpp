#include "game/screens/play/Stories.hpp"

#include "game/PerGame.hpp"
#include "game/utils/ArrayUtils.hpp"
#include "game/utils/XmlValues.hpp"

#include <pugixml.hpp>

namespace game::screens::play {
namespace {

/// The keys that are still to be drawn, the next one last.
std::vector<std::string>& funFactOrder = perGame<std::vector<std::string>>();

std::vector<std::string> createFunFactOrder(const pugi::xml_node& stories) {
    std::vector<std::string> keys;
    for (const auto story : stories.children("story"))
        keys.emplace_back(story.attribute("level").value());
    return utils::ArrayUtils::randomize(std::move(keys));
}

std::string getRandomFunFactLevel(const pugi::xml_node& stories) {
    if (funFactOrder.empty())
        funFactOrder = createFunFactOrder(stories);
    if (funFactOrder.empty())
        return {};
    std::string key = std::move(funFactOrder.back());
    funFactOrder.pop_back();
    return key;
}

} // namespace

std::string storyFor(const pugi::xml_node& stories, int level, bool funFactMode) {
    const std::string key = funFactMode ? getRandomFunFactLevel(stories) : std::to_string(level);
    return utils::textOf(stories.find_child_by_attribute("story", "level", key.c_str()).child("content"));
}

} // namespace game::screens::play
