/*
 * Flattens the stage's tree into a list, each node ahead of its children, for the stage first and
 * the native layer after it. Parents are given as indices, since pointers into the list would
 * break as it grows.
 */
#include "runtime/host/TreeListing.hpp"

#include "runtime/core/ClassName.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/render/Texture.hpp"

#include <typeindex>
#include <unordered_map>

namespace runtime::host {
namespace {

// Cuts the template arguments first, as they may hold colons of their own: "a::Box<b::C>" becomes
// "a::Box", then "Box". Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps
// the whole name.
std::string plainName(const std::type_info& type) {
    std::string name = core::qualifiedClassName(type);
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

// A node that is hidden or a mask is left out with everything below it.
void listChildren(const display::Sprite& sprite, int index, double alpha, std::vector<ListedNode>& list) {
    for (display::Node* node : sprite.children()) {
        if (!node->visible() || node->isMask())
            continue;
        const double shownAlpha = alpha * node->alpha();
        const render::Texture* texture = node->shownTexture();
        list.push_back({node, classNameOf(*node), node->name(), index, node->stageBounds(), shownAlpha,
                        node->shownText(), texture ? std::optional(texture->name()) : std::nullopt});
        // The node was just added, so its index is the last one. It has to be taken before the
        // children add theirs.
        if (const auto* container = dynamic_cast<display::Sprite*>(node))
            listChildren(*container, static_cast<int>(list.size()) - 1, shownAlpha, list);
    }
}

} // namespace

std::vector<ListedNode> listTree(const display::Stage& stage) {
    std::vector<ListedNode> list;
    listChildren(stage, -1, 1, list);
    listChildren(stage.nativeLayer(), -1, 1, list);
    return list;
}

// Works out each class's name once. The returned reference stays good, because an unordered_map
// does not move its entries when it grows.
const std::string& classNameOf(const display::Node& node) {
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew)
        entry->second = plainName(typeid(node));
    return entry->second;
}

} // namespace runtime::host
