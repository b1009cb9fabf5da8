#include "runtime/display/Filter.hpp"

#include "runtime/display/Node.hpp"

namespace runtime::display {

void Filter::clearCache() {
    cached_ = false;
    output_.reset();
}

void Filter::changed() {
    for (Node* user : users_)
        user->requestRedraw();
}

} // namespace runtime::display
