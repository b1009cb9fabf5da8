/*
 * Keeps references to objects and whole bitmaps in one per-game list, so that they outlive the
 * code that drew them until empty() drops the lot.
 */
#include "game/utils/Garbage.hpp"

#include "game/PerGame.hpp"
#include "game/utils/log.hpp"
#include "runtime/core/ClassName.hpp"
#include "runtime/render/Texture.hpp"

#include <typeinfo>
#include <variant>

namespace game::utils {

namespace {

using ObjectRef = runtime::core::Ref<runtime::core::Object>;
using Item = std::variant<ObjectRef, runtime::core::Bitmap>;

std::vector<Item>& items = perGame<std::vector<Item>>();

} // namespace

void Garbage::addOne(runtime::core::Object* item) {
    if (item)
        items.emplace_back(ObjectRef(item));
}

void Garbage::addOne(runtime::core::Bitmap item) {
    items.emplace_back(std::move(item));
}

void Garbage::empty() {
    // The list is swapped out first, so an item added while the old ones are released lands in a
    // fresh list. Objects that are not textures are logged but released all the same.
    for (const Item& item : std::exchange(items, {})) {
        const ObjectRef* held = std::get_if<ObjectRef>(&item);
        const auto* object = held ? held->get() : nullptr;
        if (object && !dynamic_cast<const runtime::render::Texture*>(object))
            log("Garbage can't deal with this: ", runtime::core::qualifiedClassName(typeid(*object)));
    }
}

} // namespace game::utils
