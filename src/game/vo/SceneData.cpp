/*
 * Turns the `item` elements of a scene into entries, in document order. The overload without a
 * document takes the one loaded as "sceneData" and passes its root on; the asset names come from
 * `SetFiles`.
 */
#include "game/vo/SceneData.hpp"

#include "game/Engine.hpp"
#include "game/bundles/SetFiles.hpp"
#include "game/utils/XmlValues.hpp"
#include "runtime/assets/AssetManager.hpp"

#include <pugixml.hpp>

namespace game::vo {
namespace {

/// What is trimmed off both ends of a name. Tabs stay.
constexpr char TRIM = ' ';

// With nothing but spaces, `find_last_not_of` gives npos, npos + 1 wraps to 0, and the whole name
// is erased.
std::string trimmed(std::string name) {
    name.erase(name.find_last_not_of(TRIM) + 1);
    return name.erase(0, name.find_first_not_of(TRIM));
}

// A missing attribute reads as an empty text.
SceneEntry entryOf(const pugi::xml_node& item) {
    return {.name = trimmed(item.attribute("name").value()),
            .source = item.attribute("source").value(),
            .x = utils::parseWholeNumber(utils::textOf(item.attribute("x"))),
            .y = utils::parseWholeNumber(utils::textOf(item.attribute("y"))),
            .type = item.attribute("type").value(),
            .multiLocation = utils::parseFlag(item.attribute("multiLocation").value())};
}

} // namespace

bool SceneEntry::isBuilt() const {
    // Both signs are needed: an item with the flag but no "location" in its source is still built.
    const bool alternative = multiLocation && source.find("location") != std::string::npos;
    return !alternative && name != "Background_back";
}

std::vector<SceneEntry> SceneData::itemsOf(const pugi::xml_node& scenes, int scene) {
    std::vector<SceneEntry> entries;
    // An unknown scene gives a null node, which has no children, so the list stays empty.
    for (const auto item :
         scenes.find_child_by_attribute("scene", "name", std::to_string(scene).c_str()).children("item"))
        entries.push_back(entryOf(item));
    return entries;
}

std::vector<SceneEntry> SceneData::itemsOf(int scene) {
    // Keeps the document at hand while its nodes are read. The entries hold copies of the texts
    // and can outlive it.
    const auto sceneData = Engine::inst->assets->getXml("sceneData");
    return itemsOf(sceneData ? sceneData->document_element() : pugi::xml_node(), scene);
}

std::string SceneData::atlasName(int scene) {
    return bundles::SetFiles::atlasName(scene);
}

std::string SceneData::backgroundName(int scene) {
    return bundles::SetFiles::backgroundName(scene);
}

std::string SceneData::foregroundName(int scene) {
    return bundles::SetFiles::foregroundName(scene);
}

} // namespace game::vo
