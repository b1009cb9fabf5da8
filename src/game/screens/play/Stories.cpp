#include "game/screens/play/Stories.hpp"

#include "game/PerGame.hpp"
#include "game/utils/ArrayUtils.hpp"
#include "game/utils/XmlValues.hpp"

#include <pugixml.hpp>

namespace game::screens::play {
namespace {

/// The deck is shuffled by moving cards to its end.
constexpr std::size_t movesPerCard = 3;

/// The keys that are still to be drawn, the next one last.
std::vector<std::string>& funFactOrder = perGame<std::vector<std::string>>();

pugi::xml_node storyWithKey(const pugi::xml_node& stories, const std::string& key) {
    return stories.find_child_by_attribute("story", "level", key.c_str());
}

std::vector<std::string> createFunFactOrder(const pugi::xml_node& stories) {
    std::vector<std::string> keys;
    for (const auto story : stories.children("story"))
        keys.emplace_back(story.attribute("level").value());
    for (std::size_t move = 0; move < movesPerCard * keys.size(); ++move) {
        const auto card = keys.begin() + std::ptrdiff_t(utils::ArrayUtils::randomIndex(keys.size()));
        std::rotate(card, card + 1, keys.end());
    }
    return keys;
}

std::string getRandomFunFactLevel(const pugi::xml_node& stories) {
    // The deck may have been dealt from another art set.
    std::erase_if(funFactOrder, [&](const std::string& key) { return !storyWithKey(stories, key); });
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
    return utils::textOf(storyWithKey(stories, key).child("content"));
}

} // namespace game::screens::play
