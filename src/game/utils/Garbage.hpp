#pragma once

#include "runtime/core/Bitmap.hpp"
#include "runtime/core/Object.hpp"

namespace game::utils {

/// Holds the textures and bitmaps that widgets draw at run time until a menu screen leaves.
class Garbage {
public:
    template <class... Items>
    static void add(Items&&... items) {
        (addOne(std::forward<Items>(items)), ...);
    }

    /// Lets go of every item. A texture that is still shown lives on for as long as it is.
    static void empty();

private:
    static void addOne(runtime::core::Object* item);
    static void addOne(runtime::core::Bitmap item);
};

} // namespace game::utils
