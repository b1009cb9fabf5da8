#include "runtime/display/Filter.hpp"

#include "runtime/display/Node.hpp"

namespace runtime::display {

void Filter::clearCache() {
    cached_ = false;
    output_.reset();
}

void Filter::changed() {
    settingsChanged_ = true;
    for (Node* user : users_)
        user->redrawParent();
}

} // namespace runtime::display
