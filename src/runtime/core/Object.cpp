#include "runtime/core/Object.hpp"

#include <vector>

namespace runtime::core {
namespace {

/// Never destroyed, because a static reference may be released after every other static has gone.
std::vector<const Object*>& retiredObjects() {
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

} // namespace

void Object::retire() const {
    if (!std::exchange(retired_, true))
        retiredObjects().push_back(this);
}

void Object::collect() {
    auto& retired = retiredObjects();
    while (!retired.empty()) {
        auto* object = const_cast<Object*>(retired.back());
        retired.pop_back();
        if (object->references_ > 0) {
            object->retired_ = false;
            continue;
        }
        object->endOwned();
        object->existence_.endOwned();
        delete object;
    }
}

} // namespace runtime::core
